'use strict';
// Another process holding the list's lock never holds up the window: a change shows at once, is
// written once the lock is free, and one that never could be is named when the program ends.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync, spawn, spawnSync } = require('node:child_process');
const { startApp, runProgram } = require('./lib/app');
const { FixtureServer } = require('./lib/fixture-server');
const { HermeticHome } = require('./lib/hermetic');
const { StartPage } = require('./lib/start-page');
const { startWindowManager, waitForWindow } = require('./lib/window-manager');
const { pressKeys } = require('./lib/keyboard');
const { waitFor } = require('./lib/wait');

const isLocked = (folder) => spawnSync('flock', ['--nonblock', folder, 'true']).status === 1;

// util-linux's flock holding the lock of the data folder, as another process of the program would,
// and the lock file earlier builds took beside the list.
async function holdLock(folder) {
  fs.mkdirSync(folder, { recursive: true });
  const lockFile = path.join(folder, 'installations.json.lock');
  const holder = spawn('flock', [folder, 'flock', lockFile, 'sleep', '120'], { detached: true, stdio: 'ignore' });
  await waitFor(() => isLocked(folder) && isLocked(lockFile), { timeout: 5000, message: 'flock to hold the lock' });
  return {
    release() {
      try {
        process.kill(-holder.pid, 'SIGKILL');
      } catch {
        // already ended
      }
    },
  };
}

test('while another process holds the lock, starring and removing answer at once and are written after it', async (t) => {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  const [a, b] = [server.url('/app'), server.url('/app/page2')].map((address) => address.replace(/\/$/, ''));
  const seeded = { list: [a, b], last: null, standard: null };
  const app = await startApp({ installations: seeded });
  t.after(() => app.close());
  const page = new StartPage(app);
  await page.waitUntilStarted();
  const labels = (await page.state()).rows.map((row) => row.label);

  const lock = await holdLock(app.home.appData);
  t.after(() => lock.release());

  const started = Date.now();
  await page.clickRow(labels[0], 'star');
  await page.waitForState((state) => state.rows[0].pressed === 'true', 'the star shown');
  await page.clickRow(labels[1], 'remove');
  await page.waitForState((state) => state.rows.length === 1, 'the entry removed');
  const waited = Date.now() - started;
  t.diagnostic(`star and remove answered within ${waited} ms while the lock was held`);
  assert.ok(waited < 5000, `the window waited ${waited} ms`);
  assert.deepEqual(app.readInstallations(), seeded, 'nothing written while the lock is held');

  lock.release();
  const expected = { list: [a], last: null, standard: a };
  await app.waitFor(() => JSON.stringify(app.readInstallations()) === JSON.stringify(expected), {
    timeout: 5000,
    message: 'the pending changes written once the lock is free',
  });
});

test('a change that could not be written before the program ends is named on standard error', async (t) => {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  const windowManager = await startWindowManager();
  t.after(() => windowManager.close());
  const installation = server.url('/app').replace(/\/$/, '');
  const home = new HermeticHome({ installations: { list: [installation], last: null, standard: installation } });
  t.after(() => home.remove());
  const lock = await holdLock(home.appData);
  t.after(() => lock.release());

  // The start page opens the starred installation; the navigation marks it as used last.
  const run = runProgram({ home, timeout: 30_000 });
  await server.waitForRequest('/app');
  const window = await waitForWindow('vQN', {});
  // The window manager's own close key, as a user closes the window.
  await pressKeys(window, 'alt+F4');
  const result = await run;

  assert.equal(result.code, 0, `stderr: ${result.stderr}`);
  assert.match(result.stderr, new RegExp(`a change of the installations list is lost.*: mark ${installation.replace(/[.:/]/g, '\\$&')} as used last`));
  assert.equal(home.readInstallations().last, null);
});

test("after its own change, the window shows the entries another process wrote meanwhile", async (t) => {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  const ours = server.url('/app').replace(/\/$/, '');
  const app = await startApp({ installations: { list: [ours], last: null, standard: null } });
  t.after(() => app.close());
  const page = new StartPage(app);
  await page.waitUntilStarted();
  const [label] = (await page.state()).rows.map((row) => row.label);

  // Another start of the program, without a shared session bus, remembers an installation.
  const theirs = server.url('/app/page2').replace(/\/$/, '');
  execFileSync('flock', [app.home.appData, 'sh', '-c', 'printf %s "$1" > "$2"', 'writer', JSON.stringify({ list: [theirs, ours], last: theirs, standard: null }), app.home.installationsFile]);

  await page.clickRow(label, 'star');
  const state = await page.waitForState((shown) => shown.rows.length === 2, "the other process's entry shown");
  assert.ok(state.rows.some((row) => row.pressed === 'true'), 'the star is shown');
  assert.deepEqual(app.readInstallations(), { list: [theirs, ours], last: theirs, standard: ours });
});
