'use strict';
// Long-running helpers of a test (the window manager, the accessibility bus), each in a session
// and a private folder of its own, so that they touch nothing of the user's and leave nothing.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSession, killSession } = require('./processes');
const { waitFor } = require('./wait');

const liveFolders = new Set();
process.on('exit', () => {
  for (const folder of liveFolders) fs.rmSync(folder, { recursive: true, force: true });
});

// Starts `command` with the environment `env(folder)` and waits until `ready(folder)` answers a
// truthy value. Resolves to {value, close}; close() ends the helper and its children. A helper that
// ends before it is ready fails the start with its `exit` ({code, signal}).
async function startHelper({ label, command, args = [], env, ready, timeout = 10_000 }) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `vqn-e2e-${label}-`));
  liveFolders.add(folder);
  const run = spawnSession(command, args, { env: env(folder), label });
  const close = async () => {
    try {
      await killSession(run.child.pid);
    } finally {
      fs.rmSync(folder, { recursive: true, force: true });
      liveFolders.delete(folder);
    }
  };
  try {
    // An ending helper stops the wait at once.
    const value = await waitFor(async () => run.exit ?? (await ready(folder)), { timeout, message: `${label} to be ready` });
    if (run.exit) throw Object.assign(new Error(`${command} ended: ${JSON.stringify(run.exit)}`), { exit: run.exit });
    return { value, close };
  } catch (error) {
    await close();
    throw error;
  }
}

module.exports = { startHelper };
