'use strict';
// Links clicked in an installation's page: app links bring the start page back with the link,
// links of other schemes that a user clicks go to the system's default handler while the page
// stays.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startWithInstallation, linksPage } = require('./lib/installation-fixture');
const { startPageView, confirmationCard } = require('./lib/start-page');
const { startWindowManager, waitForWindow } = require('./lib/window-manager');
const { clickElement } = require('./lib/pointer');

const CODE = 'fedcba9876543210'.repeat(4);
const PAIRING = `url=vqn.example&code=${CODE}`;
const INVALID_PAIRING = 'Der Link zum Verbinden ist ungültig. Erzeuge in vQN einen neuen.';

async function clickLink(app, server, path, index) {
  await app.session.navigate(server.url(path));
  await (await app.session.findElement(`#link-${index}`)).click();
}

test('vqn://switch in a page brings back the list and opens nothing, not even the standard installation', async (t) => {
  const { server, app } = await startWithInstallation(t, { standard: true });
  const stored = app.home.installationsText();
  const opensOfApp = server.requestsFor('/app').length;

  await app.session.navigate(server.url('/app/links'));
  await (await app.session.findElement('#switch')).click();
  const view = await startPageView(app);
  assert.deepEqual(view, { url: 'app://localhost/index.html', card: null, error: null, list: [`127.0.0.1:${server.port}/app`] });

  // The page listens for later links only when it has decided to open nothing.
  await app.session.execute('location.hash = arguments[0]', [`pair?${PAIRING}`]);
  await app.waitFor(() => confirmationCard(app), { message: 'the card of a later link' });
  assert.equal(server.requestsFor('/app').length, opensOfApp);
  assert.equal(app.home.installationsText(), stored);
  assert.deepEqual(app.opened(), []);
});

test('app links in a page: the host decides between pairing and switching, whatever else the link holds', async (t) => {
  const { server, app } = await startWithInstallation(t, { standard: true });
  const stored = app.home.installationsText();
  const card = { card: 'vqn.example', error: null };
  const list = { card: null, error: null };
  const invalid = { card: null, error: INVALID_PAIRING };
  const cases = [
    [`vqn://pair?${PAIRING}`, card],
    [`VQN://pair?${PAIRING}`, card],
    [`vqn://user:secret@pair:8080/some/path?${PAIRING}#fragment`, card],
    [`vqn://pair?${PAIRING}&padding=${'p'.repeat(100_000)}`, card],
    [`vqn://PAIR?${PAIRING}`, list],
    [`vqn://pairing?${PAIRING}`, list],
    [`vqn://p%61ir?${PAIRING}`, list],
    [`vqn:pair?${PAIRING}`, list],
    ['vqn://pair', invalid],
    ['vqn://pair?', invalid],
    [`vqn://pair?url=%zz&code=${CODE}`, invalid],
    [`vqn://pair?url=vqn.example&code=%${CODE.slice(1)}`, invalid],
  ];
  server.page('/app/vqn-links', linksPage(cases.map(([link]) => link)));

  for (const [index, [link, expected]] of cases.entries()) {
    await clickLink(app, server, '/app/vqn-links', index);
    const { card: shownCard, error } = await startPageView(app);
    assert.deepEqual({ card: shownCard, error }, expected, link.slice(0, 80));
  }
  assert.equal(app.home.installationsText(), stored);
  assert.deepEqual(app.opened(), []);
});

test('mail, telephone and other foreign links a user clicks go to the default handler and the page stays', async (t) => {
  const windowManager = await startWindowManager();
  t.after(() => windowManager.close());
  const { server, app } = await startWithInstallation(t, { standard: true });
  const window = await waitForWindow('vQN', { pid: app.pid });
  const links = [
    'mailto:someone@example.com?subject=Hallo%20Welt',
    'mailto:someone@example.com?subject=%zz',
    'tel:+4930123456',
    'webcal://calendar.example/team.ics',
  ];
  server.page('/app/foreign-links', linksPage(links));

  for (const [index, link] of links.entries()) {
    await app.session.navigate(server.url('/app/foreign-links'));
    await app.session.execute('window.__stayed = true');
    await clickElement(app, window, `#link-${index}`);
    await app.waitFor(() => app.opened().length === index + 1, { message: `${link} to reach the default handler` });
    assert.equal(app.opened()[index], link);
    assert.deepEqual(await app.session.execute('return [location.href, window.__stayed]'), [server.url('/app/foreign-links'), true]);
  }
});

test('a script\'s own mail address goes nowhere; a clicked link\'s server redirect to mail or vqn: reaches the system or the shell', async (t) => {
  const windowManager = await startWindowManager();
  t.after(() => windowManager.close());
  const { server, app } = await startWithInstallation(t, { standard: true });
  const window = await waitForWindow('vQN', { pid: app.pid });
  const stored = app.home.installationsText();
  server.route('/app/to-mail', (req, res) => res.writeHead(302, { location: 'mailto:redirected@example.com' }).end());
  server.route('/app/to-switch', (req, res) => res.writeHead(302, { location: 'vqn://switch' }).end());
  server.page('/app/redirects', linksPage(['/app/to-mail', '/app/to-switch']));

  await app.session.execute('location.assign("/app/redirects")');
  await app.waitForPage(server.url('/app/redirects'));
  await app.session.execute('location.assign("mailto:script@example.com")');
  await clickElement(app, window, '#link-0');
  await app.waitFor(() => app.opened().length > 0, { message: 'the redirected mail address at the system' });
  assert.deepEqual(app.opened(), ['mailto:redirected@example.com']);
  assert.equal(await app.session.execute('return location.href'), server.url('/app/redirects'));

  await clickElement(app, window, '#link-1');
  const view = await startPageView(app);
  assert.deepEqual(view, { url: 'app://localhost/index.html', card: null, error: null, list: [`127.0.0.1:${server.port}/app`] });
  assert.equal(app.home.installationsText(), stored);
});
