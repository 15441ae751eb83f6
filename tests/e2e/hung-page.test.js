'use strict';
// A page stuck in an endless script, or whose web process ends, never traps the user: the
// program's own acts end a web process that does not answer and carry out their navigation in
// a fresh one, and a window whose page has ended shows the start page's list.
//
// WebKit ends the WebDriver session with the web process of the page it drives, so after that
// these tests see the program as a user does: by real keys, by what reaches the fixture server
// and installations.json, and by the program's debug trace, which records each bridge call of
// the start page.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp } = require('./lib/app');
const { FixtureServer, page } = require('./lib/fixture-server');
const { startWindowManager, waitForWindow } = require('./lib/window-manager');
const { pressKeys } = require('./lib/keyboard');
const { secondStart } = require('./lib/second-start');
const { webProcesses, endWebProcesses } = require('./lib/web-processes');

// "About two seconds" for the program's own acts, with room for a busy machine.
const OWN_ACT_BOUND = 5000;

const CODE = '0123456789abcdef'.repeat(4);

// A page that tells the server when its script starts to loop for ever.
const HANGING_PAGE = page('Hanging', `<script>
  addEventListener('load', () => setTimeout(() => {
    navigator.sendBeacon('/looping');
    for (;;) {}
  }));
</script>`);

// The start page's last call at its start: once it is answered, the page shows its list or card.
const START_PAGE_STARTED = 'bridge call take_pending_link from app://localhost: answered';

function traced(app, line) {
  return app.driver.run.output.split(line).length - 1;
}

// Waits until the start page has started once more than `before` times.
function waitForStartPage(app, before, { timeout = OWN_ACT_BOUND } = {}) {
  return app.waitFor(() => traced(app, START_PAGE_STARTED) > before, { timeout, message: 'the start page to start' });
}

// A program in a window manager whose standard installation is `standard` ("/hang" or "/other")
// of a fixture server, shown once the program has started.
async function startWith(t, standard) {
  const windowManager = await startWindowManager();
  t.after(() => windowManager.close());
  const server = await FixtureServer.start();
  t.after(() => server.close());
  server.page('/hang', HANGING_PAGE);
  server.page('/other', page('Other'));
  const [hang, other] = [server.url('/hang'), server.url('/other')];
  const installations = { list: [hang, other], last: null, standard: server.url(standard) };
  const app = await startApp({ installations, startPage: false, env: { G_MESSAGES_DEBUG: 'host vqn' } });
  t.after(() => app.close());
  const window = await waitForWindow('vQN', { pid: app.pid });
  if (standard === '/hang') await server.waitForRequest('/looping');
  else await app.waitForPage(other);
  return { server, app, window, other };
}

function assertEnded(app, pids) {
  const live = webProcesses(app.pid);
  assert.deepEqual(
    pids.filter((pid) => live.includes(pid)),
    [],
    'the web process of the hung page has ended',
  );
}

test('Ctrl+Shift+O leaves a hung standard installation for the list, where the user changes the standard', async (t) => {
  const { app, window, other } = await startWith(t, '/hang');
  const hung = webProcesses(app.pid);
  const started = traced(app, START_PAGE_STARTED);

  await pressKeys(window, 'ctrl+shift+o');
  await waitForStartPage(app, started);
  assertEnded(app, hung);

  // The list's rows: open, star and remove of "/hang", then of "/other".
  await pressKeys(window, 'Tab', 'Tab', 'Tab', 'Tab', 'Tab', 'Return');
  await app.waitFor(() => app.readInstallations().standard === other, { message: 'the new standard installation' });
});

test('F5 loads a hung page again in a fresh web process', async (t) => {
  const { server, app, window } = await startWith(t, '/hang');
  const loads = server.requestsFor('/hang').length;
  const hung = webProcesses(app.pid);

  await pressKeys(window, 'F5');
  await app.waitFor(() => server.requestsFor('/hang').length > loads, { timeout: OWN_ACT_BOUND, message: 'the page requested again' });
  await app.waitFor(() => server.requestsFor('/looping').length > 1, { message: 'the page loaded again' });
  assertEnded(app, hung);
});

test('a second start with a pairing link shows the card over a hung page, and the user pairs', async (t) => {
  const { server, app, window } = await startWith(t, '/hang');
  const started = traced(app, START_PAGE_STARTED);

  await secondStart(app, [`vqn://pair?url=${encodeURIComponent(server.origin)}&code=${CODE}`]);
  await waitForStartPage(app, started);

  // The card holds the focus; "Verbinden" is next.
  await pressKeys(window, 'Tab', 'Return');
  await server.waitForRequest('/app/pair');
});

test('a page whose web process ends gives way to the list; an end again at once leaves the window to the user', async (t) => {
  const { app, window } = await startWith(t, '/other');

  let started = traced(app, START_PAGE_STARTED);
  assert.notDeepEqual(endWebProcesses(app.pid), []);
  await waitForStartPage(app, started);

  started = traced(app, START_PAGE_STARTED);
  assert.notDeepEqual(endWebProcesses(app.pid), []);
  await app.waitFor(() => traced(app, 'the page ended again at once: the window stays as it is') === 1, {
    message: 'the second end left alone',
  });
  // The user still reaches the list.
  await pressKeys(window, 'ctrl+shift+o');
  await waitForStartPage(app, started);
  assert.equal(traced(app, 'the page ended: the start page shows the list'), 1);
});
