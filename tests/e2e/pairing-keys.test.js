'use strict';
// The confirmation card with real key strokes: a pairing link that arrives while the user holds
// Enter pairs nothing, whether a page or a second start brings it and even when the held key
// ends on "Verbinden"; the user pairs by moving to "Verbinden" and pressing Enter there.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startWithStandard } = require('./lib/installation-fixture');
const { startWindowManager, waitForWindow } = require('./lib/window-manager');
const { pressKeys, holdKey } = require('./lib/keyboard');
const { secondStart } = require('./lib/second-start');

const CODE = '0123456789abcdef'.repeat(4);

let windowManager;
before(async () => {
  windowManager = await startWindowManager();
});
after(() => windowManager?.close());

// The standard installation's page on screen, its window, and a pairing link for its server.
async function startWithStandardWindow(t) {
  const { server, app, one, startPage } = await startWithStandard(t);
  const window = await waitForWindow('vQN', { pid: app.pid });
  const link = `vqn://pair?url=${encodeURIComponent(server.origin)}&code=${CODE}`;
  return { server, app, window, one, link, startPage };
}

// Waits for the card, then for `count` repeats of the held key to reach the start page.
async function waitForCardUnderHeldKey(app, startPage, count) {
  await startPage.waitForState((state) => state.confirm !== null, 'the confirmation card');
  await app.session.execute(`window.heldRepeats = 0;
    document.addEventListener('keydown', (event) => { if (event.repeat) window.heldRepeats++; }, true);`);
  await app.waitFor(async () => (await app.session.execute('return window.heldRepeats')) >= count, {
    message: `${count} repeats of the held key`,
  });
}

async function assertNothingPaired({ app, server, startPage }, stored, focus) {
  const state = await startPage.state();
  assert.equal(state.confirm, `App mit 127.0.0.1:${server.port} verbinden?`);
  assert.equal(state.focus, focus);
  assert.equal(app.home.installationsText(), stored);
  assert.deepEqual(server.requestsFor('/app/pair'), []);
}

async function assertPairedByEnter({ app, server, window, one }) {
  await pressKeys(window, 'Return');
  await app.waitForPage(server.url('/app/pair'));
  assert.deepEqual(app.readInstallations(), { list: [server.origin, one], last: server.origin, standard: one });
}

test('a page that brings a pairing link while Enter is held pairs nothing; Tab to "Verbinden" and Enter pair', async (t) => {
  const run = await startWithStandardWindow(t);
  const { app, window, link, startPage } = run;
  const stored = app.home.installationsText();

  // The installation's page navigates to the link by itself, a moment after the key went down.
  await app.session.execute('setTimeout(() => { location.href = arguments[0]; }, 300)', [link]);
  const enter = await holdKey(window, 'Return');
  t.after(() => enter.release());
  await waitForCardUnderHeldKey(app, startPage, 5);
  await enter.release();
  await assertNothingPaired(run, stored, 'confirm-title');

  await pressKeys(window, 'Tab');
  await startPage.waitForState((state) => state.focus === 'confirm-yes', 'the focus on "Verbinden"');
  await assertNothingPaired(run, stored, 'confirm-yes');
  await assertPairedByEnter(run);
});

test('a key held since before the card does not press "Verbinden" when the focus moves there', async (t) => {
  const run = await startWithStandardWindow(t);
  const { app, window, link, startPage } = run;
  const stored = app.home.installationsText();

  const enter = await holdKey(window, 'Return');
  t.after(() => enter.release());
  await secondStart(app, [link]);
  await waitForCardUnderHeldKey(app, startPage, 5);
  // Tab while Enter is still down: the held key's release lands on "Verbinden".
  await pressKeys(window, 'Tab');
  await startPage.waitForState((state) => state.focus === 'confirm-yes', 'the focus on "Verbinden"');
  await enter.release();
  await assertNothingPaired(run, stored, 'confirm-yes');
  await assertPairedByEnter(run);
});
