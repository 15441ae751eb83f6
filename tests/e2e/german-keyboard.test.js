'use strict';
// Zoom with real key strokes on a German keyboard, where "=" is Shift+0 and "+" has a key of its
// own: Strg with the "+" key or the keypad's + zooms in, the keypad's − out, the keypad's 0 back.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp } = require('./lib/app');
const { FixtureServer } = require('./lib/fixture-server');
const { startWindowManager, waitForWindow } = require('./lib/window-manager');
const { pressZoomSteps } = require('./lib/zoom');
const { tool } = require('./lib/tool');
const { startAccessibilityBus, ACCESSIBLE_PROGRAM_ENV } = require('./lib/accessibility');

test('Strg with + and the keypad keys zoom under a German keymap', async (t) => {
  const windowManager = await startWindowManager();
  t.after(() => windowManager.close());
  await tool('setxkbmap', ['de']);
  assert.match(await tool('setxkbmap', ['-query']), /^layout:\s+de$/m);
  const server = await FixtureServer.start();
  t.after(() => server.close());
  const installation = server.url('/app');
  const accessibility = await startAccessibilityBus();
  t.after(() => accessibility.close());
  const app = await startApp({
    installations: { list: [installation], last: null, standard: installation },
    startPage: false,
    env: ACCESSIBLE_PROGRAM_ENV,
  });
  t.after(() => app.close());
  await app.waitForPage(installation);
  const window = await waitForWindow('vQN', { pid: app.pid });

  const steps = [
    ['ctrl+plus', 1.1],
    ['ctrl+KP_Add', 1.2],
    ['ctrl+KP_0', 1.0],
    ['ctrl+KP_Subtract', 0.9],
    ['ctrl+KP_Subtract', 0.8],
    ['ctrl+0', 1.0],
    ['ctrl+minus', 0.9],
  ];
  // The menu shows the bindings it always showed.
  const shown = {};
  for (const item of ['Vergrößern', 'Verkleinern', 'Originalgröße']) shown[item] = await accessibility.bus.menuItemAccelerator(item);
  assert.deepEqual(shown, { 'Vergrößern': '<Primary>equal', 'Verkleinern': '<Primary>minus', 'Originalgröße': '<Primary>0' });
  await pressZoomSteps(app, window, steps);
});
