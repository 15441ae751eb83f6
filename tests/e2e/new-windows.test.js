'use strict';
// Requests for a new window from an installation's page: its own pages open in a window of the
// web view, every other address goes to the system; links that would open a window on a click
// with target "_blank", Ctrl or Shift are taken from the page and open nothing.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { FixtureServer, page } = require('./lib/fixture-server');
const { startWithInstallation } = require('./lib/installation-fixture');
const { startApp } = require('./lib/app');

const KEYS = { Control: '\uE009', Shift: '\uE008' };
const OPENER_REFUSED = 'Command plugin:opener|open_url not allowed by ACL';

// Clicks `element` with the left button while `key` is held, through real input events.
async function clickHolding(session, element, key) {
  const keyActions = [{ type: 'keyDown', value: KEYS[key] }, { type: 'pause' }, { type: 'pause' }, { type: 'pause' }, { type: 'keyUp', value: KEYS[key] }];
  const pointerActions = [
    { type: 'pause' },
    { type: 'pointerMove', origin: element, x: 0, y: 0 },
    { type: 'pointerDown', button: 0 },
    { type: 'pointerUp', button: 0 },
  ];
  await session.command('POST', '/actions', {
    actions: [
      { type: 'key', id: 'keyboard', actions: keyActions },
      { type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions: pointerActions },
    ],
  });
  await session.command('DELETE', '/actions');
}

// Wraps the page's fetch, which the bridge uses, to record each call and its answer.
function recordBridgeCalls(session) {
  return session.execute(`
    const calls = (window.__bridgeCalls = []);
    const original = window.fetch;
    window.fetch = async (resource, init) => {
      const call = { url: String(resource), body: init && init.body, answer: null };
      calls.push(call);
      const response = await original(resource, init);
      call.answer = { ok: response.ok, text: await response.clone().text() };
      return response;
    };`);
}

test('window.open and targeted links: pages of the installation open a window, other addresses go to the system', async (t) => {
  const { server, app } = await startWithInstallation(t);
  const other = await FixtureServer.start();
  t.after(() => other.close());
  server.page(
    '/app/window-links',
    page('Window links', `
      <a id="named-target" href="/app/page2" target="other">named target</a>
      <a id="calendar-blank" href="webcal://calendar.example/team.ics" target="_blank">calendar</a>
      <button id="open" onclick="window.open(new URLSearchParams(location.search).get('open'))">open</button>`),
  );
  // [what, element clicked, query of the page, address handed to the system or null for a window]
  const cases = [
    ['window.open of an installation page', '#open', `?open=${encodeURIComponent(server.url('/app/page2?from=open'))}`, null],
    ['a link with a named target', '#named-target', '', null],
    ['window.open of another site', '#open', `?open=${encodeURIComponent(other.url('/elsewhere'))}`, other.url('/elsewhere')],
    ['window.open of a mail address', '#open', '?open=mailto%3Asomeone%40example.com', 'mailto:someone@example.com'],
    ['a link with target _blank of a scheme the page keeps', '#calendar-blank', '', 'webcal://calendar.example/team.ics'],
  ];

  let windows = 1;
  for (const [name, click, query, handedToSystem] of cases) {
    const opened = app.opened().length;
    await app.session.navigate(server.url(`/app/window-links${query}`));
    await (await app.session.findElement(click)).click();
    if (handedToSystem) {
      await app.waitFor(() => app.opened().length === opened + 1, { message: `${name}: the default handler` });
      assert.equal(app.opened().at(-1), handedToSystem, name);
    } else {
      windows += 1;
      await app.waitFor(async () => (await app.session.windowHandles()).length === windows, { message: `${name}: a new window` });
      assert.equal(app.opened().length, opened, name);
    }
  }
  assert.equal((await app.session.windowHandles()).length, windows);
  assert.deepEqual(other.requests, [], 'another site is never loaded in a window');
});

test('clicks that would open a link in a new window are refused and open nothing', async (t) => {
  const { server, app } = await startWithInstallation(t);
  const links = `
    <a id="plain" href="/app/page2">plain</a>
    <a id="blank" href="/app/page2" target="_blank"><span id="inside">blank</span></a>
    <a id="mail-blank" href="mailto:someone@example.com" target="_blank">mail</a>`;
  server.page('/app/click-links', page('Click links', links));
  server.page('/app/base-target', page('Base target', `<base target="_blank">${links}`));
  const cases = [
    ['a target _blank link', '/app/click-links', '#blank', null, server.url('/app/page2')],
    ['a click inside such a link', '/app/click-links', '#inside', null, server.url('/app/page2')],
    ['a mail link with target _blank', '/app/click-links', '#mail-blank', null, 'mailto:someone@example.com'],
    ['a link under a base target _blank', '/app/base-target', '#plain', null, server.url('/app/page2')],
    ['a Ctrl-click', '/app/click-links', '#plain', 'Control', server.url('/app/page2')],
    ['a Shift-click', '/app/click-links', '#plain', 'Shift', server.url('/app/page2')],
  ];

  for (const [name, path, selector, key, address] of cases) {
    await app.session.navigate(server.url(path));
    await recordBridgeCalls(app.session);
    const element = await app.session.findElement(selector);
    if (key) await clickHolding(app.session, element, key);
    else await element.click();
    const call = await app.waitFor(() => app.session.execute('const [call] = window.__bridgeCalls; return call && call.answer && call'), {
      message: `${name}: the opener call to be answered`,
    });
    assert.deepEqual(call, {
      url: 'ipc://localhost/plugin%3Aopener%7Copen_url',
      body: JSON.stringify({ url: address }),
      answer: { ok: false, text: OPENER_REFUSED },
    }, name);
    assert.equal(await app.session.execute('return location.href'), server.url(path), name);
  }
  assert.deepEqual(await app.session.windowHandles(), [await app.session.windowHandle()]);
  assert.deepEqual(server.requestsFor('/app/page2'), []);
  assert.deepEqual(app.opened(), []);

  // A link's own target, even an empty one, wins over the base target: the click is left to the
  // engine, which loads the installation's page.
  server.page('/app/own-target', page('Own target', '<base target="_blank"><a id="own" href="/app/page2" target="">own</a>'));
  await app.session.navigate(server.url('/app/own-target'));
  await recordBridgeCalls(app.session);
  await (await app.session.findElement('#own')).click();
  await server.waitForRequest('/app/page2');
  assert.deepEqual(await app.session.execute('return window.__bridgeCalls || "navigated"'), []);
});

test('a script that asks for windows on its own gets its installation\'s pages and never reaches the system', async (t) => {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  const other = await FixtureServer.start();
  t.after(() => other.close());
  const opens = [server.url('/app/page2?from=script'), other.url('/elsewhere'), 'mailto:someone@example.com', 'vqn://switch'];
  const script = opens.map((address) => `window.open(${JSON.stringify(address)});`).join('');
  server.page('/app', page('Opening by itself', `<script>${script}document.title = 'Opened';</script>`));
  const installation = server.url('/app');
  const app = await startApp({ installations: { list: [installation], last: installation, standard: installation }, startPage: false });
  t.after(() => app.close());
  await app.waitForPage(installation);

  await app.waitFor(async () => (await app.session.windowHandles()).length === 2, { message: 'the installation page in a window' });
  await server.waitForRequest('/app/page2');
  // A click afterwards still reaches the system, so the refusals above have been decided.
  await app.session.execute(`document.body.insertAdjacentHTML('beforeend', '<button id="click" onclick="window.open(\\'mailto:clicked@example.com\\')">mail</button>')`);
  await (await app.session.findElement('#click')).click();
  await app.waitFor(() => app.opened().length > 0, { message: 'the clicked request at the system' });
  assert.deepEqual(app.opened(), ['mailto:clicked@example.com']);
  assert.deepEqual(other.requests, []);
  assert.equal(await app.session.execute('return location.href'), installation);
});
