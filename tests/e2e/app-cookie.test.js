'use strict';
// Opening an installation from the start page hands its server the app cookie from the start.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp } = require('./lib/app');
const { FixtureServer } = require('./lib/fixture-server');

test('the first request after remember_installation carries the cookie vqn_app', async (t) => {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  const app = await startApp();
  t.after(() => app.close());

  const remembered = await app.invoke('remember_installation', { url: server.url('/app/') });
  assert.deepEqual(remembered, { value: server.url('/app') });
  // As the start page does: replace itself with the installation once the shell has answered.
  await app.session.execute('location.replace(arguments[0])', [remembered.value]);

  await server.waitForRequest('/app');
  const [first] = server.requests;
  assert.equal(first.path, '/app');
  assert.equal(first.cookies.vqn_app, 'windows/0.1.0');
});
