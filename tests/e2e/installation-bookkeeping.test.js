'use strict';
// What navigations in the main window record in installations.json: the installation used last,
// and installations learned from a tenant hand-over.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { startApp, START_PAGE } = require('./lib/app');
const { FixtureServer, page } = require('./lib/fixture-server');
const { linksPage } = require('./lib/installation-fixture');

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

test('a page of an installation marks its stored address as last used; other sites change nothing', async (t) => {
  const [first, second, unknown] = await startServers(t, 3);
  const app = await startApp({ installations: { list: [first.url('/app'), second.origin], last: null, standard: null } });
  t.after(() => app.close());
  const seeded = app.home.installationsText();

  await app.session.navigate(unknown.url('/app/page2'));
  assert.equal(app.home.installationsText(), seeded);

  const cases = [
    [first.url('/app/page2?tab=1#top'), first.url('/app')],
    [second.url('/app/links'), second.origin],
    [unknown.url('/app'), second.origin],
    [first.url('/application'), first.url('/app')],
  ];
  for (const [address, last] of cases) {
    await app.session.navigate(address);
    assert.deepEqual(app.readInstallations(), { list: [first.url('/app'), second.origin], last, standard: null }, address);
  }
});

test('a tenant hand-over from an installation adds the new one at the end and keeps last; from another site nothing', async (t) => {
  const [installation, tenant, other] = await startServers(t, 3);
  const handover = tenant.url('/tenant/handover');
  const segmentHandover = `${other.url('/other/tenant/handover')}?tenant=7&next=%2Fapp#top`;
  other.page('/', linksPage([handover]));
  installation.page('/app/handover', linksPage([handover]));
  const oddHandover = `${tenant.url('/%zz/tenant/handover')}?padding=${'p'.repeat(100_000)}`;
  tenant.page('/tenant/handover', linksPage([segmentHandover]));
  other.page('/other/tenant/handover', linksPage([oddHandover]));
  const app = await startApp({ installations: { list: [installation.url('/app')], last: null, standard: null } });
  t.after(() => app.close());
  const seeded = app.home.installationsText();

  await app.session.navigate(other.url('/'));
  await clickTo(app, '#link-0', handover);
  assert.equal(app.home.installationsText(), seeded, 'a hand-over from an unknown site');

  await app.session.navigate(installation.url('/app/handover'));
  await clickTo(app, '#link-0', handover);
  const last = installation.url('/app');
  assert.deepEqual(app.readInstallations(), { list: [last, tenant.origin], last, standard: null });

  // The hand-over page now belongs to a known installation, so it may hand over in turn.
  await clickTo(app, '#link-0', other.url('/other/tenant/handover'));
  assert.deepEqual(app.readInstallations(), { list: [last, tenant.origin, other.url('/other')], last, standard: null });

  // An escape that decodes to nothing stays as it is; the query, too long for the server, plays no part.
  await (await app.session.findElement('#link-0')).click();
  await app.waitFor(() => app.readInstallations().list.length === 4, { message: 'the fourth installation' });
  assert.deepEqual(app.readInstallations(), { list: [last, tenant.origin, other.url('/other'), tenant.url('/%zz')], last, standard: null });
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
