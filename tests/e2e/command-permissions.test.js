'use strict';
// The bridge refuses what the permission table does not grant: the shell's commands to an
// installation's page, the services' commands to every page.
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp, START_PAGE } = require('./lib/app');
const { FixtureServer } = require('./lib/fixture-server');

const COMMAND_TABLE = path.join(__dirname, '..', '..', 'src', 'lib', 'commands', 'dispatch_command.cpp');

// Every command of the shell's table, so that a new one is refused here without being listed.
function shellCommands() {
  const names = [...fs.readFileSync(COMMAND_TABLE, 'utf8').matchAll(/\bCommand\{\s*"([^"]+)"/g)].map(([, name]) => name);
  assert.ok(names.includes('installations'), `no command table found in ${COMMAND_TABLE}`);
  return names;
}

test("an installation's page may call none of the shell's commands", async (t) => {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  const installations = { list: ['http://127.0.0.1:8123/app'], last: null, standard: null };
  const app = await startApp({ installations });
  t.after(() => app.close());
  const before = app.home.installationsText();

  await app.session.navigate(server.url('/app'));
  await app.waitForPage(server.url('/app'));
  // The stored address as argument: a command that changes the list would show in the file.
  for (const command of shellCommands()) {
    assert.deepEqual(await app.invoke(command, { url: installations.list[0] }),
      { error: `Command ${command} not allowed by ACL` }, command);
  }

  assert.equal(app.home.installationsText(), before);
  // Still there for the start page, so the refused calls took nothing from it.
  await app.session.navigate(START_PAGE);
  await app.waitForPage(START_PAGE);
  assert.deepEqual(await app.invoke('installations', {}), { value: installations });
});

test('the start page may not call the services of the dialog, the opener or window control', async (t) => {
  const app = await startApp();
  t.after(() => app.close());

  const cases = [
    ['plugin:opener|open_url', { url: 'https://example.com/' }],
    ['plugin:dialog|message', { message: 'hello' }],
    ['plugin:window|set_title', { label: 'main', value: 'changed' }],
  ];
  for (const [command, args] of cases) {
    assert.deepEqual(await app.invoke(command, args), { error: `Command ${command} not allowed by ACL` }, command);
  }
  assert.deepEqual(app.opened(), []);
});
