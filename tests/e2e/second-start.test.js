'use strict';
// A second start while the program runs hands its arguments to the running instance and ends
// with 0: a pairing link shows the confirmation card, anything else only brings the window to
// the front, from behind another window or out of the minimised state.
const { test, before, after, beforeEach } = require('node:test');
const assert = require('node:assert/strict');
const { startApp, START_PAGE } = require('./lib/app');
const { HermeticHome } = require('./lib/hermetic');
const { secondStart, fileTree } = require('./lib/second-start');
const { confirmationCard, clickCardButton } = require('./lib/start-page');
const { startWindowManager, waitForWindow, showOtherWindow, inFront, minimize } = require('./lib/window-manager');

const PAIRING_CODE = '0123456789abcdef'.repeat(4);
const PAIRING_LINK = `vqn://pair?url=${encodeURIComponent('https://pair.example/tenant')}&code=${PAIRING_CODE}`;

let windowManager;
let app;
let mainWindow;

before(async () => {
  windowManager = await startWindowManager();
  app = await startApp({ installations: { list: ['https://known.example'], last: null, standard: null } });
  mainWindow = await waitForWindow('vQN', { pid: app.pid });
  await app.session.execute(`window.addEventListener('hashchange', (event) => window.__fragments.push(event.newURL));`);
});

after(async () => {
  await app?.close();
  await windowManager?.close();
});

// Every road starts on the plain start page and records the fragment navigations that follow.
beforeEach(() => app.session.execute('window.__fragments = [];'));

// Runs `road` while another program's window is active and on top of the main window.
async function behindOtherWindow(road) {
  const other = await showOtherWindow();
  try {
    await road();
  } finally {
    await other.close();
  }
}

function waitInFront() {
  return app.waitFor(() => inFront(mainWindow), { timeout: 5000, message: 'the main window in front' });
}

test('a pairing link shows the confirmation card of the running instance; the second start writes nothing', () =>
  behindOtherWindow(async () => {
    // A home of its own shows everything the second start might write.
    const home = new HermeticHome();
    try {
      const before = fileTree(home.root);
      await secondStart(app, [PAIRING_LINK], { home });
      assert.deepEqual(fileTree(home.root), before);
    } finally {
      home.remove();
    }

    assert.equal(await app.waitFor(() => confirmationCard(app), { timeout: 5000, message: 'the confirmation card' }), 'pair.example/tenant');
    await waitInFront();
    await clickCardButton(app, 'no');
  }));

const WITHOUT_LINK = [
  { name: 'no argument', args: [] },
  { name: 'a link and a further argument', args: [PAIRING_LINK, 'further'] },
  { name: 'a link of another scheme', args: ['https://pair.example/tenant'] },
  // Arguments reach the running instance as given, never read as options of the toolkit.
  { name: 'a link after "--"', args: ['--', PAIRING_LINK] },
  { name: 'the toolkit option "--gapplication-service"', args: ['--gapplication-service'] },
  { name: '"--help"', args: ['--help'] },
];

for (const { name, args } of WITHOUT_LINK) {
  test(`a second start with ${name} brings the window to the front and leaves the page`, () =>
    behindOtherWindow(async () => {
      await secondStart(app, args);

      await waitInFront();
      // The link would be pending before the second start had its answer.
      assert.deepEqual(await app.invoke('take_pending_link'), { value: null });
      assert.deepEqual(await app.session.execute('return window.__fragments'), []);
      assert.equal(await app.session.url(), START_PAGE);
      assert.equal(await confirmationCard(app), null);
    }));
}

test('a minimised window is restored and focused by a second start', async () => {
  await minimize(mainWindow);

  await secondStart(app, []);

  await waitInFront();
});
