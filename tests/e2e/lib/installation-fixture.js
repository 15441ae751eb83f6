'use strict';
// An app with one stored installation, the fixture server's /app, and pages of links to click.
const { startApp } = require('./app');
const { FixtureServer, page } = require('./fixture-server');
const { StartPage } = require('./start-page');

// With `standard`, the installation is the standard one and has opened at start; else the start
// page is shown.
async function startWithInstallation(t, { standard = false } = {}) {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  const address = server.url('/app');
  const installations = { list: [address], last: null, standard: standard ? address : null };
  const app = await startApp({ installations, startPage: !standard });
  t.after(() => app.close());
  if (standard) await app.waitForPage(address);
  return { server, app };
}

// A running program whose plain start has opened its standard installation "/one", with the
// start page's reader.
async function startWithStandard(t) {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  server.page('/one', page('One'));
  const one = server.url('/one');
  const app = await startApp({ installations: { list: [one], last: one, standard: one }, startPage: false });
  t.after(() => app.close());
  await app.waitForPage(one);
  return { server, app, one, startPage: new StartPage(app) };
}

// A page with one link per address, with the ids link-0, link-1, …
function linksPage(addresses) {
  const attribute = (text) => text.replaceAll('&', '&amp;').replaceAll('"', '&quot;');
  return page('Links', addresses.map((address, index) => `<a id="link-${index}" href="${attribute(address)}">link ${index}</a>`).join('\n'));
}

module.exports = { startWithInstallation, startWithStandard, linksPage };
