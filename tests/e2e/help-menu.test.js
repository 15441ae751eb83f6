'use strict';
// The menu "Hilfe" chosen from the keyboard: the update notice, as often as it is asked for and
// without holding up the main window, and the About box.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startApp } = require('./lib/app');
const { FixtureServer } = require('./lib/fixture-server');
const { startWindowManager, windowsNamed, waitForWindow, transientFor } = require('./lib/window-manager');
const { pressKeys } = require('./lib/keyboard');
const { startAccessibilityBus, ACCESSIBLE_PROGRAM_ENV } = require('./lib/accessibility');

// F10 opens the first menu, Left wraps round to the last one, "Hilfe"; its first item is the
// update check and its last the About box.
const UPDATE_ITEM = ['F10', 'Left', 'Down', 'Return'];
const ABOUT_ITEM = ['F10', 'Left', 'Up', 'Return'];

const UPDATE_NOTICE = ['Automatische Updates sind in diesem Build nicht eingerichtet. Version 0.1.0.', 'OK'];
const ABOUT_BOX = [
  'Name: vQN\nVersion: 0.1.0\nWebsite: morvanti.de https://morvanti.de\n\nDie App für deine vQN-Installationen.\n\n© 2026 morvanti GmbH\n',
  'OK',
];

let windowManager;
let accessibility;
let server;
let app;
let mainWindow;

before(async () => {
  windowManager = await startWindowManager();
  accessibility = await startAccessibilityBus();
  server = await FixtureServer.start();
  app = await startApp({ env: ACCESSIBLE_PROGRAM_ENV });
  mainWindow = await waitForWindow('vQN', { pid: app.pid });
});

after(async () => {
  await app?.close();
  await server?.close();
  await accessibility?.close();
  await windowManager?.close();
});

function notices() {
  return windowsNamed('Updates', { pid: app.pid });
}

async function waitForNotices(count) {
  return app.waitFor(async () => {
    const open = await notices();
    return open.length === count && open;
  }, { message: `${count} update notices` });
}

// Waits until the open message dialogs read, as a screen reader reads them, `expected`.
function waitForDialogTexts(expected) {
  let seen;
  return app.waitFor(
    async () => {
      seen = await accessibility.bus.messageDialogs();
      return JSON.stringify(seen) === JSON.stringify(expected);
    },
    { message: `the dialogs ${JSON.stringify(expected)}`, timeout: 10_000 },
  ).catch((error) => {
    throw new Error(`${error.message}; they read ${JSON.stringify(seen)}`);
  });
}

test('"Nach Updates suchen …" shows a notice each time, of its own, while the main window goes on', async () => {
  // The silent check at start has shown nothing.
  assert.deepEqual(await notices(), []);

  await pressKeys(mainWindow, ...UPDATE_ITEM);
  const [first] = await waitForNotices(1);
  assert.equal(await transientFor(first), null, 'the notice belongs to no window');
  await waitForDialogTexts([UPDATE_NOTICE]);

  // Scripts, commands (one runs as a task beside the waiting notice) and navigations go on.
  assert.equal(await app.session.execute('return 6 * 7'), 42);
  assert.deepEqual(await app.invoke('remember_installation', { url: server.url('/app') }), { value: server.url('/app') });
  await app.session.navigate(server.url('/app'));
  await app.waitForPage(server.url('/app'));

  await pressKeys(mainWindow, ...UPDATE_ITEM);
  const both = await waitForNotices(2);
  await waitForDialogTexts([UPDATE_NOTICE, UPDATE_NOTICE]);

  await pressKeys(first, 'Escape');
  const [left] = await waitForNotices(1);
  assert.equal(left, both.find((notice) => notice !== first));
  await pressKeys(left, 'Return');
  await waitForNotices(0);
});

test('"Über vQN" shows the About box as a dialog of the main window', async () => {
  await pressKeys(mainWindow, ...ABOUT_ITEM);
  const about = await waitForWindow('About vQN', { pid: app.pid });
  assert.equal(await transientFor(about), mainWindow);
  await waitForDialogTexts([ABOUT_BOX]);

  await pressKeys(about, 'Escape');
  await app.waitFor(async () => (await windowsNamed('About vQN', { pid: app.pid })).length === 0, { message: 'the About box to close' });
});
