'use strict';
// The installed program on a desktop: its launcher entry and the entry that the program writes
// for its links at every start must not hide each other. Started from the build, the program
// writes an entry of its own; installed, the launcher entry handles the links and stays visible,
// also when a start from the build has left such an entry behind.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const { HermeticHome } = require('./lib/hermetic');
const { spawnSession, killSession } = require('./lib/processes');
const { startWindowManager, waitForWindow } = require('./lib/window-manager');
const { tool } = require('./lib/tool');
const { waitFor } = require('./lib/wait');

const IDENTIFIER = 'de.morvanti.vqn';
const DESKTOP_ID = `${IDENTIFIER}.desktop`;

// Starts `program` until it has made an entry the handler of app links (the last step of its
// registration, seen in the user's mimeapps.list, which is reset first) and its window shows,
// then ends it.
async function firstStart(t, program, home, env) {
  const mimeapps = path.join(home.configHome, 'mimeapps.list');
  const original = fs.readFileSync(mimeapps, 'utf8').split('\n').filter((line) => !line.startsWith('x-scheme-handler/vqn='));
  fs.writeFileSync(mimeapps, original.join('\n'));
  const run = spawnSession(program, [], { env, label: program });
  t.after(() => killSession(run.child.pid));
  await waitForWindow('vQN', { pid: run.child.pid, timeout: 15_000 });
  await waitFor(() => fs.readFileSync(mimeapps, 'utf8').includes(`x-scheme-handler/vqn=${DESKTOP_ID}`), { message: 'the handler of app links' });
  await killSession(run.child.pid);
  // The bus lets go of the program's name only once it has seen it end; a start before that
  // would be a second start, handed over to a program that is gone.
  await waitFor(
    async () =>
      (await tool('gdbus', ['call', '--session', '--dest', 'org.freedesktop.DBus', '--object-path', '/org/freedesktop/DBus', '--method', 'org.freedesktop.DBus.NameHasOwner', IDENTIFIER])).trim() ===
      '(false,)',
    { message: 'the bus to release the name of the ended program' },
  );
}

// The file that a desktop id names: the first in the user's, then the system's data folders.
function resolve(env, desktopId) {
  const folders = [env.XDG_DATA_HOME, ...env.XDG_DATA_DIRS.split(':')];
  return folders.map((folder) => path.join(folder, 'applications', desktopId)).find((file) => fs.existsSync(file));
}

test('installed, the launcher entry handles app links and stays visible after a first start', async (t) => {
  const windowManager = await startWindowManager();
  t.after(() => windowManager.close());
  const home = new HermeticHome();
  t.after(() => home.remove());
  const prefix = path.join(home.root, 'prefix');
  execFileSync(process.env.CMAKE_COMMAND, ['--install', process.env.VQN_BUILD_DIR, '--prefix', prefix], { stdio: ['ignore', 'ignore', 'inherit'] });
  const env = home.env({ XDG_DATA_DIRS: `${path.join(prefix, 'share')}:/usr/local/share:/usr/share` });
  const userEntry = path.join(home.dataHome, 'applications', DESKTOP_ID);
  const installedEntry = path.join(prefix, 'share/applications', DESKTOP_ID);
  const handler = async () => (await tool('gio', ['mime', 'x-scheme-handler/vqn'], { env })).trim().split('\n');

  // From the build: the installed entry starts another program file, so the program writes an
  // entry of its own, which hides the installed one.
  await firstStart(t, process.env.VQN_APP, home, env);
  assert.match(fs.readFileSync(userEntry, 'utf8'), /^NoDisplay=true$/m);
  assert.equal(resolve(env, DESKTOP_ID), userEntry);

  await firstStart(t, path.join(prefix, 'bin/vqn-app'), home, env);
  assert.equal(fs.existsSync(userEntry), false, 'no entry of its own in the user folder');
  assert.equal(resolve(env, DESKTOP_ID), installedEntry);
  assert.deepEqual(await handler(), [
    `Default application for “x-scheme-handler/vqn”: ${DESKTOP_ID}`,
    'Registered applications:',
    `\t${DESKTOP_ID}`,
    'Recommended applications:',
    `\t${DESKTOP_ID}`,
  ]);
});
