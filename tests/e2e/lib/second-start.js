'use strict';
// Second starts of the product build next to a running app, and what they must leave alone.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { runProgram } = require('./app');
const { IDENTIFIER } = require('./hermetic');

// The files a start that goes on to set up writes: the scheme's desktop entry, the default
// handler list and the store.
function ownFiles(home) {
  return [path.join(home.dataHome, 'applications', `${IDENTIFIER}.desktop`), path.join(home.configHome, 'mimeapps.list'), home.installationsFile];
}

// Content and modification time of each file, or null while it does not exist.
function snapshot(files) {
  return files.map((file) => {
    try {
      return { file, mtime: fs.statSync(file).mtimeMs, content: fs.readFileSync(file, 'latin1') };
    } catch (error) {
      if (error.code === 'ENOENT') return { file, mtime: null, content: null };
      throw error;
    }
  });
}

// Node hands arguments over as UTF-8 text: arguments given as Buffers, whose bytes need not be
// UTF-8, go through the shell's printf, byte by byte.
function programRun(args) {
  if (!args.some(Buffer.isBuffer)) return { args };
  const octal = (arg) => [...Buffer.from(arg)].map((byte) => `\\${byte.toString(8).padStart(3, '0')}`).join('');
  const words = args.map((arg) => `"$(printf '${octal(arg)}')"`);
  return { binary: '/bin/sh', args: ['-c', `exec "$VQN_APP" ${words.join(' ')}`] };
}

// Runs a second start with `args` (strings or Buffers) in the running app's home (or `home`) and
// checks that it ended with 0, quietly, without touching the files a first start writes.
// Resolves to its run.
async function secondStart(app, args, { home = app.home, timeout = 15_000 } = {}) {
  const files = ownFiles(home);
  const before = snapshot(files);
  const run = await runProgram({ ...programRun(args), home, timeout });
  assert.deepEqual({ code: run.code, signal: run.signal, stderr: run.stderr }, { code: 0, signal: null, stderr: '' }, 'a second start ends with 0 and says nothing');
  assert.deepEqual(snapshot(files), before, 'a second start writes none of the files of a first start');
  return run;
}

// Every entry under `root` with its kind, size and modification time.
function fileTree(root) {
  return fs
    .readdirSync(root, { recursive: true })
    .sort()
    .map((entry) => {
      const stat = fs.lstatSync(path.join(root, entry));
      return { entry, directory: stat.isDirectory(), size: stat.size, mtime: stat.mtimeMs };
    });
}

module.exports = { secondStart, fileTree };
