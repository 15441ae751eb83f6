'use strict';
// The menu's own items chosen with real key strokes on a display with a window manager: reload,
// history, zoom, full screen and the switch to the start page.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startApp, START_PAGE } = require('./lib/app');
const { FixtureServer } = require('./lib/fixture-server');
const { startWindowManager, waitForWindow, windowState } = require('./lib/window-manager');
const { pressKeys } = require('./lib/keyboard');
const { pressZoomSteps } = require('./lib/zoom');

let windowManager;
let server;
let app;
let mainWindow;

before(async () => {
  windowManager = await startWindowManager();
  server = await FixtureServer.start();
  const installation = server.url('/app');
  app = await startApp({ installations: { list: [installation], last: null, standard: installation }, startPage: false });
  // The standard installation opens by itself.
  await app.waitForPage(installation);
  mainWindow = await waitForWindow('vQN', { pid: app.pid });
});

after(async () => {
  await app?.close();
  await server?.close();
  await windowManager?.close();
});

function location() {
  return app.session.execute('return document.readyState === "complete" ? location.href : null');
}

function waitForLocation(href) {
  return app.waitFor(async () => (await location()) === href, { message: `the page ${href}` });
}

test('F5 loads the page again', async () => {
  await app.session.navigate(server.url('/app'));
  const loads = server.requestsFor('/app').length;
  await app.session.execute('window.loadedBefore = true');

  await pressKeys(mainWindow, 'F5');
  await app.waitFor(() => server.requestsFor('/app').length === loads + 1, { message: 'the page to be requested again' });
  await app.waitFor(async () => (await location()) !== null && (await app.session.execute('return window.loadedBefore')) === null, {
    message: 'a new document',
  });
});

test('Alt+Left and Alt+Right go back and forward in the history', async () => {
  await app.session.navigate(server.url('/app'));
  await app.session.navigate(server.url('/app/page2'));

  await pressKeys(mainWindow, 'alt+Left');
  await waitForLocation(server.url('/app'));
  await pressKeys(mainWindow, 'alt+Right');
  await waitForLocation(server.url('/app/page2'));
});

test('Ctrl+=, Ctrl+- and Ctrl+0 zoom the page in steps of a tenth from its original size', async () => {
  await app.session.navigate(server.url('/app'));
  const steps = [
    ['ctrl+equal', 1.1],
    ['ctrl+0', 1.0],
    ['ctrl+minus', 0.9],
    ['ctrl+0', 1.0],
  ];
  await pressZoomSteps(app, mainWindow, steps);
});

test('F11 turns full screen on, and off again', async () => {
  const fullScreen = async () => (await windowState(mainWindow)).includes('_NET_WM_STATE_FULLSCREEN');
  assert.equal(await fullScreen(), false);

  await pressKeys(mainWindow, 'F11');
  await app.waitFor(fullScreen, { message: 'full screen' });
  await pressKeys(mainWindow, 'F11');
  await app.waitFor(async () => !(await fullScreen()), { message: 'the window to leave full screen' });
});

test('Ctrl+Shift+O shows the list on the start page and opens nothing, not even the standard installation', async () => {
  await app.session.navigate(server.url('/app/page2'));
  const installationLoads = server.requestsFor('/app').length;

  await pressKeys(mainWindow, 'ctrl+shift+o');
  // The start page takes the link from its address once it has acted on it.
  await waitForLocation(START_PAGE);
  const items = await app.waitFor(
    async () => {
      const labels = await app.session.execute("return [...document.querySelectorAll('#installations .item')].map((item) => item.textContent)");
      return labels.length > 0 && labels;
    },
    { message: 'the list of installations' },
  );
  assert.deepEqual(items, [`127.0.0.1:${server.port}/app`]);
  assert.deepEqual(await app.invoke('take_pending_link'), { value: null });
  assert.equal(await location(), START_PAGE);
  assert.equal(server.requestsFor('/app').length, installationLoads);
});
