'use strict';
// Navigations inside frames of an installation's page: web addresses load in the frame, and no
// frame changes the bookkeeping, reaches the system on its own, or moves the window. A link that a
// user clicks inside a frame still reaches the system.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp } = require('./lib/app');
const { FixtureServer, page } = require('./lib/fixture-server');
const { startWindowManager, waitForWindow } = require('./lib/window-manager');
const { clickElement } = require('./lib/pointer');

const attribute = (text) => text.replaceAll('&', '&amp;').replaceAll('"', '&quot;');
// A document that sends its frame to `to` by script as soon as it runs.
const goes = (to) => `<script>location.assign(${JSON.stringify(to)})</script>`;

test('frames of every kind navigating to any address leave the bookkeeping, the system and the window alone', async (t) => {
  const servers = [];
  for (let i = 0; i < 3; i++) {
    const server = await FixtureServer.start();
    t.after(() => server.close());
    servers.push(server);
  }
  const [home, stored, tenant] = servers;
  // Another host name of the same loopback server makes a frame cross-site.
  const crossSite = (path) => `http://localhost:${home.port}${path}`;
  home.route('/frame', (req, res) => {
    const to = new URL(req.url, home.origin).searchParams.get('to');
    res.writeHead(200, { 'content-type': 'text/html; charset=utf-8', 'cache-control': 'no-store' });
    res.end(page('Frame', goes(to)));
  });
  home.route('/outer', (req, res) => {
    const to = new URL(req.url, home.origin).searchParams.get('to');
    res.writeHead(200, { 'content-type': 'text/html; charset=utf-8', 'cache-control': 'no-store' });
    res.end(page('Outer', `<iframe src="${attribute(crossSite(`/frame?to=${encodeURIComponent(to)}`))}"></iframe>`));
  });
  const kinds = {
    'same-site': (to) => `<iframe src="${attribute(`/frame?to=${encodeURIComponent(to)}`)}"></iframe>`,
    'cross-site': (to) => `<iframe src="${attribute(crossSite(`/frame?to=${encodeURIComponent(to)}`))}"></iframe>`,
    sandboxed: (to) => `<iframe sandbox="allow-scripts" src="${attribute(`/frame?to=${encodeURIComponent(to)}`)}"></iframe>`,
    srcdoc: (to) => `<iframe srcdoc="${attribute(page('Inline', goes(to)))}"></iframe>`,
    nested: (to) => `<iframe src="${attribute(`/outer?to=${encodeURIComponent(to)}`)}"></iframe>`,
    'source attribute': (to) => `<iframe src="${attribute(to)}"></iframe>`,
  };
  const targets = {
    'another stored installation': stored.url('/app/page2'),
    'a hand-over path': tenant.url('/t1/tenant/handover'),
    'a mail address': 'mailto:someone@example.com',
    'a switch link': 'vqn://switch',
    'the bridge': 'ipc://localhost/installations',
    'the start page': 'app://localhost/index.html#switch',
  };
  const frames = Object.values(kinds).flatMap((frame) => Object.values(targets).map(frame)).join('\n');
  home.page('/app', page('Framed', `${frames}\n<a id="next" href="/app/page2">next</a>`));

  const installation = home.url('/app');
  const installations = { list: [installation, stored.url('/app')], last: installation, standard: installation };
  const app = await startApp({ installations, startPage: false });
  t.after(() => app.close());
  await app.waitForPage(installation);
  const seeded = app.home.installationsText();

  // Every frame that loads a web address got there.
  const loads = Object.keys(kinds).length;
  await app.waitFor(() => stored.requestsFor('/app/page2').length === loads && tenant.requestsFor('/t1/tenant/handover').length === loads, {
    message: 'each kind of frame to load both web addresses',
  });
  // The main frame's next page comes after everything the frames began.
  await (await app.session.findElement('#next')).click();
  await app.waitForPage(home.url('/app/page2'));

  assert.equal(app.home.installationsText(), seeded, 'the bookkeeping');
  assert.deepEqual(app.opened(), [], 'nothing handed to the system');
  assert.deepEqual(await app.session.windowHandles(), [await app.session.windowHandle()], 'no other window');
  assert.equal(await app.session.execute('return location.href'), home.url('/app/page2'), 'the window stays on the installation');
});

test('a mail link that a user clicks inside a frame reaches the system; one a frame follows on its own does not', async (t) => {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  const help = page('Help', `<a id="mail" href="mailto:help@example.com">write to us</a>
    <a id="switch" href="vqn://switch">switch</a><a id="bridge" href="ipc://localhost/installations">bridge</a>
    <button id="script" onclick="setTimeout(() => location.assign('mailto:script@example.com'))">by script</button>`);
  server.page('/help', help);
  server.page('/app', page('Help panel', `<iframe id="cross" src="http://localhost:${server.port}/help"></iframe><iframe id="inline" srcdoc="${attribute(help)}"></iframe>`));
  const installation = server.url('/app');
  const windowManager = await startWindowManager();
  t.after(() => windowManager.close());
  const app = await startApp({ installations: { list: [installation], last: installation, standard: installation }, startPage: false });
  t.after(() => app.close());
  await app.waitForPage(installation);
  const window = await waitForWindow('vQN', { pid: app.pid });
  const seeded = app.home.installationsText();

  const expected = [];
  for (const selector of ['#cross', '#inline']) {
    const frame = await app.session.findElement(selector);
    await app.session.switchToFrame(frame);
    await app.waitFor(() => app.session.execute('return document.readyState === "complete" && !!document.getElementById("mail")'), { message: `${selector}: its page` });
    await app.session.switchToFrame(null);
    // A click whose own script navigates later is no click on the link, and the program's own
    // links never leave it: nothing of these reaches the system or moves the window.
    for (const element of ['#script', '#switch', '#bridge']) await clickElement(app, window, element, { frame });
    await clickElement(app, window, '#mail', { frame });
    expected.push('mailto:help@example.com');
    await app.waitFor(() => app.opened().length === expected.length, { message: `${selector}: the mail program` });
    assert.deepEqual(app.opened(), expected, selector);
  }
  assert.equal(await app.session.execute('return location.href'), installation);
  assert.equal(app.home.installationsText(), seeded);
});
