'use strict';
// The confirmation card with real clicks: a page whose button brings a pairing link as soon as
// the pointer goes down on it gets the card under the pointer in the middle of the user's double
// click. Its second click lands on "Verbinden" and pairs nothing; a deliberate click a moment
// later pairs.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startApp } = require('./lib/app');
const { FixtureServer, page } = require('./lib/fixture-server');
const { StartPage, cardTakesClicks } = require('./lib/start-page');
const { startWindowManager, waitForWindow } = require('./lib/window-manager');
const { movePointer, click } = require('./lib/pointer');

const CODE = '0123456789abcdef'.repeat(4);

let windowManager;
before(async () => {
  windowManager = await startWindowManager();
});
after(() => windowManager?.close());

// A button over the whole page; the pointer going down on it is all it needs. The page keeps
// where the pointer last moved.
function hostilePage(link) {
  return page('Weiter', `<button id="next" style="position: fixed; inset: 0; width: 100%; height: 100%">Weiter</button>
<script>
  document.getElementById('next').addEventListener('mousedown', () => { location.href = ${JSON.stringify(link)}; });
  addEventListener('mousemove', (event) => { window.pointerAt = [event.clientX, event.clientY]; });
</script>`);
}

// The middle of "Verbinden" on the start page that shows the card, in the page's coordinates.
async function confirmButtonCentre(app, link) {
  const startPage = new StartPage(app);
  await startPage.load(link.slice('vqn://'.length));
  return app.session.execute(`const box = document.getElementById('confirm-yes').getBoundingClientRect();
    return [box.left + box.width / 2, box.top + box.height / 2];`);
}

// Moves the pointer over the page's point (x, y): the page tells where the window's (0, 0) is.
async function pointAt(app, window, [x, y]) {
  await app.session.execute('window.pointerAt = null');
  await movePointer(window, 100, 100);
  const [seenX, seenY] = await app.waitFor(() => app.session.execute('return window.pointerAt'), { message: 'the pointer over the page' });
  await movePointer(window, x + 100 - seenX, y + 100 - seenY);
  await app.waitFor(async () => {
    const at = await app.session.execute('return window.pointerAt');
    return at[0] === Math.round(x) && at[1] === Math.round(y);
  }, { message: `the pointer at ${x}, ${y} of the page` });
}

// Once the start page shows the card, it records every click on it and each call of the bridge.
const WATCH_CARD = `
  const card = document.getElementById('confirm');
  if (card.hidden || location.href !== arguments[0]) return false;
  if (!window.clicks) {
    window.clicks = [];
    document.addEventListener('click', (event) => window.clicks.push(event.target.id), true);
    const send = window.fetch;
    window.bridgeCalls = [];
    window.fetch = (address, init) => { window.bridgeCalls.push(String(address)); return send(address, init); };
  }
  return true;`;

test('a double click that brings the card under the pointer pairs nothing; a later click on "Verbinden" pairs', async (t) => {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  const link = `vqn://pair?url=${encodeURIComponent(server.origin)}&code=${CODE}`;
  const hostile = server.url('/weiter');
  server.page('/weiter', hostilePage(link));
  const app = await startApp({ installations: { list: [hostile], last: hostile, standard: hostile }, startPage: false });
  t.after(() => app.close());
  await app.waitForPage(hostile);
  const window = await waitForWindow('vQN', { pid: app.pid });
  const startPage = 'app://localhost/index.html';

  const centre = await confirmButtonCentre(app, link);
  await app.session.navigate(hostile);
  await app.waitForPage(hostile);
  await pointAt(app, window, centre);
  const stored = app.home.installationsText();

  // The first click's press goes to the page's button, which brings the card; the second lands
  // on "Verbinden" as soon as the card shows.
  await click();
  await app.waitFor(() => app.session.execute(WATCH_CARD, [startPage]), { interval: 5, message: 'the card' });
  await click();
  const seen = await app.waitFor(
    () => app.session.execute(`if (location.href !== arguments[0]) return { left: location.href };
      return window.clicks.length > 0 && { clicks: window.clicks, bridgeCalls: window.bridgeCalls };`, [startPage]),
    { message: 'the second click' },
  );
  assert.deepEqual(seen, { clicks: ['confirm-yes'], bridgeCalls: [] });

  // Once the card takes clicks, a click on "Verbinden" pairs.
  await app.waitFor(() => cardTakesClicks(app), { message: 'the card to take clicks' });
  assert.equal(app.home.installationsText(), stored);
  assert.deepEqual(server.requestsFor('/app/pair'), []);
  await click();
  await app.waitForPage(server.url('/app/pair'));
  assert.deepEqual(app.readInstallations(), { list: [server.origin, hostile], last: server.origin, standard: hostile });
});
