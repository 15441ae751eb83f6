'use strict';
// A start that cannot build the application ends with a message and exit code 101.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { runProgram } = require('./lib/app');
const { HermeticHome, IDENTIFIER } = require('./lib/hermetic');

test('without a display the program reports the failed start and ends with 101', async (t) => {
  const home = new HermeticHome();
  t.after(() => home.remove());

  const result = await runProgram({ home, env: { DISPLAY: undefined, WAYLAND_DISPLAY: undefined } });

  assert.equal(result.code, 101, `stderr: ${result.stderr}`);
  assert.ok(result.stderr.startsWith('error while running the vQN app'), `stderr: ${result.stderr}`);
  assert.equal(home.installationsText(), null);
  assert.equal(fs.existsSync(path.join(home.dataHome, 'applications', `${IDENTIFIER}.desktop`)), false, 'no scheme registration before setup');
});
