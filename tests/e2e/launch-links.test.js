'use strict';
// An app link as the one launch argument decides what the start page shows; anything else is a
// plain start, which opens the standard installation.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp } = require('./lib/app');
const { FixtureServer } = require('./lib/fixture-server');
const { startPageView, clickCardButton } = require('./lib/start-page');

const CODE = '0123456789abcdef'.repeat(4);

function pairingLink(server) {
  return `vqn://pair?url=${encodeURIComponent(server.origin)}&code=${CODE}`;
}

async function startServers(t) {
  const standard = await FixtureServer.start();
  t.after(() => standard.close());
  const target = await FixtureServer.start();
  t.after(() => target.close());
  return { standard, target, installations: { list: [standard.url('/app')], last: null, standard: standard.url('/app') } };
}

test('a pairing link at launch shows the card instead of the standard installation; "Verbinden" pairs', async (t) => {
  const { standard, target, installations } = await startServers(t);
  const app = await startApp({ args: [pairingLink(target)], installations });
  t.after(() => app.close());

  const view = await startPageView(app);
  assert.deepEqual(view, { url: 'app://localhost/index.html', card: `127.0.0.1:${target.port}`, error: null, list: [`127.0.0.1:${standard.port}/app`] });
  assert.deepEqual(standard.requestsFor('/app'), [], 'the standard installation must not open while a link waits');

  await clickCardButton(app, 'yes');
  await app.waitForPage(target.url('/app/pair'));
  assert.equal(await (await app.session.findElement('#fragment')).text(), `#${CODE}`);
  assert.deepEqual(app.readInstallations(), {
    list: [target.origin, standard.url('/app')],
    last: target.origin,
    standard: standard.url('/app'),
  });
});

test('launch arguments other than one app link make a plain start', async (t) => {
  const { standard, target, installations } = await startServers(t);
  const link = pairingLink(target);
  const cases = [
    ['a link and a further argument', [link, '--new-window']],
    ['a link of another scheme', [link.replace(/^vqn:/, 'https:')]],
    ['a text that is no address', [link.replace(/^vqn:\/\//, '')]],
  ];
  for (const [name, args] of cases) {
    const app = await startApp({ args, installations, startPage: false });
    try {
      await app.waitForPage(standard.url('/app'));
      assert.deepEqual(target.requests, [], name);
    } finally {
      await app.close();
    }
  }
});
