'use strict';
// The native commands called from the start page, against the store file they keep.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp } = require('./lib/app');

async function invokeOk(app, command, args) {
  const result = await app.invoke(command, args);
  assert.deepEqual(result, { value: result.value }, `${command} was rejected: ${result.error}`);
  return result.value;
}

async function assertRejected(app, command, args) {
  const result = await app.invoke(command, args);
  assert.equal(typeof result.error, 'string', `${command} ${JSON.stringify(args)} answered ${JSON.stringify(result)}`);
}

function fileText(list, last, standard) {
  return JSON.stringify({ list, last, standard }, null, 2);
}

test('a fresh start answers app information, an empty store and no pending link', async (t) => {
  const app = await startApp();
  t.after(() => app.close());

  const cases = [
    ['app_info', { platform: 'windows', version: '0.1.0' }],
    ['installations', { list: [], last: null, standard: null }],
    ['take_pending_link', null],
  ];
  for (const [command, expected] of cases) {
    assert.deepEqual(await invokeOk(app, command), expected, command);
  }
  assert.equal(app.home.installationsText(), null, 'reading must not write the store file');
});

test('names that only resemble a command are rejected', async (t) => {
  const app = await startApp();
  t.after(() => app.close());

  for (const name of ['App_info', 'app_info ', 'app_inf', 'installationsx', '']) {
    await assertRejected(app, name, {});
  }
});

test('remember, star and forget change the store and its file', async (t) => {
  const app = await startApp();
  t.after(() => app.close());
  const address = 'http://127.0.0.1:8123/app';
  const other = 'https://vqn.example/tenant';

  assert.equal(await invokeOk(app, 'remember_installation', { url: ' HTTP://127.0.0.1:8123/app/ ', extra: true }), address);
  assert.equal(app.home.installationsText(), fileText([address], address, null));
  assert.equal(await invokeOk(app, 'remember_installation', { url: 'ftp://127.0.0.1/app' }), null);
  assert.equal(await invokeOk(app, 'remember_installation', { url: 'HTTPS://VQN.EXAMPLE:443/tenant//' }), other);
  assert.deepEqual(await invokeOk(app, 'installations'), { list: [other, address], last: other, standard: null });

  assert.equal(await invokeOk(app, 'set_standard_installation', { url: address }), null);
  assert.equal(app.home.installationsText(), fileText([other, address], other, address));
  assert.equal(await invokeOk(app, 'set_standard_installation', {}), null);
  assert.deepEqual(app.home.readInstallations(), { list: [other, address], last: other, standard: null });

  assert.equal(await invokeOk(app, 'forget_installation', { url: other }), null);
  assert.deepEqual(await invokeOk(app, 'installations'), { list: [address], last: null, standard: null });
  assert.equal(app.home.installationsText(), fileText([address], null, null));
});

test('calls with a missing or mistyped url are rejected and change nothing', async (t) => {
  const app = await startApp();
  t.after(() => app.close());
  const address = 'http://127.0.0.1:8123/app';
  await invokeOk(app, 'remember_installation', { url: address });
  await invokeOk(app, 'set_standard_installation', { url: address });
  const before = app.home.installationsText();

  const cases = [
    ['remember_installation', {}],
    ['remember_installation', { url: 5 }],
    ['forget_installation', {}],
    ['forget_installation', { url: null }],
    ['set_standard_installation', { url: 5 }],
    ['set_standard_installation', { url: [address] }],
  ];
  for (const [command, args] of cases) await assertRejected(app, command, args);

  assert.deepEqual(await invokeOk(app, 'installations'), { list: [address], last: address, standard: address });
  assert.equal(app.home.installationsText(), before);
});
