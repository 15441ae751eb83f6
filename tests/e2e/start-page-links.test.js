'use strict';
// The start page acting on a link in its fragment, as the shell shows it for "switch" and for
// pairing links from outside: nothing opens by itself, a pairing waits for "Verbinden".
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp, START_PAGE } = require('./lib/app');
const { FixtureServer } = require('./lib/fixture-server');
const { startWithStandard } = require('./lib/installation-fixture');
const { StartPage, TEXT, clickCardButton } = require('./lib/start-page');

const CODE = '0123456789abcdef'.repeat(4);
const OTHER_CODE = 'fedcba9876543210'.repeat(4);

function pairLink(url, code) {
  return `pair?url=${encodeURIComponent(url)}&code=${code}`;
}

test('"switch" and invalid pairing links open nothing, even with a standard; a reload then opens it', async (t) => {
  const { server, app, startPage, one } = await startWithStandard(t);
  const cases = [
    ['switch', null],
    [pairLink(server.origin, 'abc'), TEXT.invalidPairing],
    [`pair?url=javascript%3Aalert(1)&code=${CODE}`, TEXT.invalidPairing],
    [pairLink(server.origin, CODE.toUpperCase()), TEXT.invalidPairing],
    [`${pairLink(server.origin, CODE)}#more`, TEXT.invalidPairing],
    ['pair?', TEXT.invalidPairing],
  ];

  for (const [fragment, error] of cases) {
    const requests = server.requests.length;
    await startPage.load(fragment);
    const state = await startPage.state();
    assert.equal(state.error, error, fragment);
    assert.equal(state.confirm, null, fragment);
    assert.equal(state.rows.length, 1, fragment);
    assert.equal(state.url, START_PAGE, `${fragment}: the fragment is dropped`);
    await startPage.assertFormReady();
    assert.equal(server.requests.length, requests, `${fragment} must open nothing`);
  }

  const requests = server.requests.length;
  await app.session.execute('location.reload()');
  await app.waitForPage(one);
  assert.deepEqual(server.requests.slice(requests).map((r) => r.path), ['/one']);
  assert.deepEqual(app.readInstallations(), { list: [one], last: one, standard: one });
});

test('a pairing link waits for "Verbinden", which opens the latest one and stores its installation', async (t) => {
  const { server, app, startPage, one } = await startWithStandard(t);
  const tenant = server.url('/tenant');
  const requests = server.requests.length;

  await startPage.load(pairLink(tenant, OTHER_CODE));
  let state = await startPage.state();
  assert.equal(state.confirm, `App mit 127.0.0.1:${server.port}/tenant verbinden?`);
  assert.equal(state.focus, 'confirm-title');
  assert.equal(state.error, null);
  assert.equal(state.url, START_PAGE);

  // A second link while the card shows: only the fragment changes, and the card follows it.
  await app.session.navigate(`${START_PAGE}#${pairLink(server.origin, CODE)}`);
  const heading = `App mit 127.0.0.1:${server.port} verbinden?`;
  state = await startPage.waitForState((s) => s.confirm === heading, 'the card for the second link');
  assert.equal(state.url, START_PAGE);
  assert.equal(server.requests.length, requests, 'nothing opens before "Verbinden"');

  await clickCardButton(app, 'yes');
  await app.waitForPage(server.url('/app/pair'));
  assert.equal(await app.session.execute('return document.getElementById("fragment").textContent'), `#${CODE}`);
  assert.deepEqual(server.requests.slice(requests).map((r) => [r.path, r.query]), [['/app/pair', {}]]);
  assert.deepEqual(app.readInstallations(), { list: [server.origin, one], last: server.origin, standard: one });
});

test('"Abbrechen" drops the pairing: it opens neither then nor later', async (t) => {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  const app = await startApp();
  t.after(() => app.close());
  const startPage = new StartPage(app);

  await startPage.load(pairLink(server.origin, CODE));
  assert.equal((await startPage.state()).confirm, `App mit 127.0.0.1:${server.port} verbinden?`);
  await clickCardButton(app, 'no');
  const state = await startPage.waitForState((s) => s.confirm === null, 'the card to close');
  assert.equal(state.error, null);

  // The next thing opened is what the user types, not the dropped pairing.
  await startPage.type(server.url('/app/page2'));
  await app.waitForPage(server.url('/app/page2'));
  assert.deepEqual(server.requests.map((r) => r.path), ['/app/page2']);
  assert.deepEqual(app.readInstallations(), {
    list: [server.url('/app/page2')],
    last: server.url('/app/page2'),
    standard: null,
  });
});
