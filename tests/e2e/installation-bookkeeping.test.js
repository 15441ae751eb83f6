'use strict';
// What navigations in the main window record in installations.json: the installation used last,
// and installations learned from a tenant hand-over.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { startApp, START_PAGE } = require('./lib/app');
const { FixtureServer, page } = require('./lib/fixture-server');
const { linksPage } = require('./lib/installation-fixture');
const { waitForHistoryStep } = require('./lib/history-step');

async function startServers(t, count) {
  const servers = [];
  for (let i = 0; i < count; i++) {
    const server = await FixtureServer.start();
    t.after(() => server.close());
    servers.push(server);
  }
  return servers;
}

async function clickTo(app, selector, target) {
  await (await app.session.findElement(selector)).click();
  await app.waitForPage(target);
}

// Each page of these tests is reached the way a user or a page goes there: the start page opening
// the standard installation, a click, a page's own location.assign, a server redirect.
function assignFrom(app, address) {
  return app.session.execute('location.assign(arguments[0])', [address]);
}

test('a page of an installation marks its stored address as last used; other sites change nothing', async (t) => {
  const [first, second, unknown] = await startServers(t, 3);
  const app = await startApp({ installations: { list: [first.url('/app'), second.origin], last: null, standard: null } });
  t.after(() => app.close());
  const seeded = app.home.installationsText();
  unknown.page('/start', linksPage([unknown.url('/app/page2')]));

  await assignFrom(app, unknown.url('/start'));
  await app.waitForPage(unknown.url('/start'));
  await clickTo(app, '#link-0', unknown.url('/app/page2'));
  assert.equal(app.home.installationsText(), seeded);

  const cases = [
    [first.url('/app/page2?tab=1#top'), first.url('/app')],
    [second.url('/app/links'), second.origin],
    [unknown.url('/app'), second.origin],
    [first.url('/application'), first.url('/app')],
  ];
  for (const [address, last] of cases) {
    await assignFrom(app, address);
    await app.waitForPage(address);
    assert.deepEqual(app.readInstallations(), { list: [first.url('/app'), second.origin], last, standard: null }, address);
  }
});

test('a tenant hand-over from an installation adds the new one at the end and keeps last; from another site nothing', async (t) => {
  const [installation, tenant, other] = await startServers(t, 3);
  const handover = tenant.url('/tenant/handover');
  const segmentHandover = `${other.url('/other/tenant/handover')}?tenant=7&next=%2Fapp#top`;
  other.page('/', linksPage([handover]));
  installation.page('/app', linksPage([handover, other.url('/')]));
  const oddHandover = `${tenant.url('/%zz/tenant/handover')}?padding=${'p'.repeat(100_000)}`;
  tenant.page('/tenant/handover', linksPage([segmentHandover]));
  other.page('/other/tenant/handover', linksPage([oddHandover]));
  const start = installation.url('/app');
  const app = await startApp({ installations: { list: [start], last: null, standard: start }, startPage: false });
  t.after(() => app.close());
  await app.waitForPage(start);
  const last = installation.url('/app');
  await app.waitFor(() => app.readInstallations().last === last, { message: 'the standard installation as last used' });
  const seeded = app.home.installationsText();

  await clickTo(app, '#link-1', other.url('/'));
  await clickTo(app, '#link-0', handover);
  assert.equal(app.home.installationsText(), seeded, 'a hand-over from an unknown site');

  await app.session.execute('history.back()');
  await waitForHistoryStep(app, other.url('/'));
  await app.session.execute('history.back()');
  await waitForHistoryStep(app, start);
  await clickTo(app, '#link-0', handover);
  assert.deepEqual(app.readInstallations(), { list: [last, tenant.origin], last, standard: start });

  // The hand-over page now belongs to a known installation, so it may hand over in turn.
  await clickTo(app, '#link-0', other.url('/other/tenant/handover'));
  assert.deepEqual(app.readInstallations(), { list: [last, tenant.origin, other.url('/other')], last, standard: start });

  // An escape that decodes to nothing stays as it is; the query, too long for the server, plays no part.
  await (await app.session.findElement('#link-0')).click();
  await app.waitFor(() => app.readInstallations().list.length === 4, { message: 'the fourth installation' });
  assert.deepEqual(app.readInstallations(), { list: [last, tenant.origin, other.url('/other'), tenant.url('/%zz')], last, standard: start });
});

test('the hand-over rule looks at the page the navigation comes from, whoever began it', async (t) => {
  const [server] = await startServers(t, 1);
  const other = (path) => `http://localhost:${server.port}${path}`;
  const go = (to) => page('Going', `<script>location.assign(${JSON.stringify(to)})</script>`);
  server.page('/direct', go(other('/d/tenant/handover')));
  server.page('/a2', go(other('/x')));
  server.page('/x', go(other('/y/tenant/handover')));
  server.route('/r0/on', (req, res) => res.writeHead(302, { location: other('/r2') }).end());
  server.route('/r2', (req, res) => res.writeHead(302, { location: other('/z/tenant/handover') }).end());
  server.page('/r0', page('Redirecting', `<a id="link-0" href="/r0/on">on</a>`));
  server.route('/s0/on', (req, res) => res.writeHead(302, { location: other('/s/tenant/handover') }).end());
  server.page('/s0', page('Redirecting', `<a id="link-0" href="/s0/on">on</a>`));
  const cases = [
    // [the installation that opens at start, what it does, the list afterwards]
    ['a script from an installation to a hand-over', '/direct', null, [other('/d')]],
    ['a script through a page of no installation', '/a2', null, []],
    ['a click through a redirect to a host of no installation and on', '/r0', '#link-0', []],
    ['a click through a redirect of the installation itself', '/s0', '#link-0', [other('/s')]],
  ];
  for (const [name, path, click, learned] of cases) {
    const start = server.url(path);
    const installations = { list: [start], last: start, standard: start };
    const app = await startApp({ installations, startPage: false });
    try {
      const handover = server.requests.length;
      if (click) {
        await app.waitForPage(start);
        await (await app.session.findElement(click)).click();
      }
      await app.waitFor(() => server.requests.slice(handover).some((request) => request.path.endsWith('/tenant/handover')), { message: `${name}: the hand-over` });
      await app.waitForPage(other('/'));
      assert.deepEqual(app.readInstallations(), { list: [start, ...learned], last: start, standard: start }, name);
    } finally {
      await app.close();
    }
  }
});

test('a page of no installation that starts a stored installation\'s slow page and goes on to a hand-over teaches nothing', async (t) => {
  const [server] = await startServers(t, 1);
  const unstored = (path) => `http://localhost:${server.port}${path}`;
  const slow = server.url('/s/slow');
  // A remote server slow to answer; this one never does, so the stored page is never shown.
  server.route('/s/slow', () => {});
  const delays = [20, 50, 160];
  for (const [index, delay] of delays.entries()) {
    const handover = unstored(`/e${index}/tenant/handover`);
    const script = `location.href = ${JSON.stringify(slow)}; setTimeout(() => { location.href = ${JSON.stringify(handover)} }, ${delay})`;
    server.page(`/e${index}`, page('Unstored', `<script>addEventListener("load", () => { ${script} })</script>`));
  }
  const app = await startApp({ installations: { list: [server.url('/s')], last: null, standard: null } });
  t.after(() => app.close());

  for (const [index, delay] of delays.entries()) {
    await assignFrom(app, unstored(`/e${index}`));
    await app.waitForPage(unstored(`/e${index}/tenant/handover`));
    assert.deepEqual(app.readInstallations().list, [server.url('/s')], `the hand-over ${delay} ms after the stored page began`);
  }
});

test('a page that replaces itself in a loop keeps last and the file as they are and the window responsive', async (t) => {
  const [server] = await startServers(t, 1);
  let looping = true;
  server.route('/app/loop', (req, res) => {
    const script = looping ? '<script>addEventListener("load", () => location.replace(location.href));</script>' : '';
    const body = page(looping ? 'Looping' : 'Stopped', script);
    res.writeHead(200, { 'content-type': 'text/html; charset=utf-8', 'cache-control': 'no-store' });
    res.end(body);
  });
  const installations = { list: [server.url('/app')], last: server.url('/app'), standard: null };
  const app = await startApp({ installations, startPage: false });
  t.after(() => app.close());
  await app.waitForPage(server.url('/app'));
  const seeded = app.home.installationsText();
  const fileState = () => {
    const { ino, mtimeNs } = fs.statSync(app.home.installationsFile, { bigint: true });
    return { ino, mtimeNs };
  };
  const before = fileState();

  await app.session.execute('location.assign(arguments[0])', [server.url('/app/loop')]);
  await app.waitFor(() => server.requestsFor('/app/loop').length >= 30, { timeout: 20_000, message: 'thirty loads of the looping page' });
  // Answered by the main loop while the page keeps loading.
  const rect = await app.session.command('GET', '/window/rect');
  assert.ok(rect.width > 0, JSON.stringify(rect));

  looping = false;
  await app.waitFor(() => app.session.execute('return document.title === "Stopped" && document.readyState === "complete"'), {
    message: 'the loop to end',
  });
  assert.equal(app.home.installationsText(), seeded);
  assert.deepEqual(fileState(), before, 'an unchanged last must not rewrite the file');
  // The start page opens the last installation, as the store in memory still has it.
  await app.session.navigate(START_PAGE);
  await app.waitFor(() => app.session.execute('return location.href === arguments[0]', [server.url('/app')]), {
    message: 'the start page to open the last installation',
  });
});
