'use strict';
// The list on the start page: the star and "Entfernen" change installations.json and the list
// drawn again from it; a click on an entry opens it and remembers it; a screen reader reads it as a
// list.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { isDeepStrictEqual } = require('node:util');
const { startApp } = require('./lib/app');
const { FixtureServer, page } = require('./lib/fixture-server');
const { StartPage, TEXT } = require('./lib/start-page');
const { startAccessibilityBus, ACCESSIBLE_PROGRAM_ENV } = require('./lib/accessibility');

async function start(t, list, { env } = {}) {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  for (const path of ['/one', '/two']) server.page(path, page(path));
  const addresses = list.map((path) => server.url(path));
  // Without last and standard a plain start opens nothing.
  const app = await startApp({ installations: { list: addresses, last: null, standard: null }, env });
  t.after(() => app.close());
  const startPage = new StartPage(app);
  await startPage.waitUntilStarted();
  return { server, app, startPage, label: (path) => `127.0.0.1:${server.port}${path}` };
}

test('stars and removals change the file, the stars, and the hints', async (t) => {
  const { server, app, startPage, label } = await start(t, ['/one', '/two']);
  const one = server.url('/one');
  const two = server.url('/two');
  const row = (path, starred) => ({
    label: label(path),
    star: starred ? '★' : '☆',
    pressed: String(starred),
    active: starred,
    remove: 'Entfernen',
  });

  assert.deepEqual((await startPage.state()).rows, [row('/one', false), row('/two', false)]);

  // [button, row, the file after the click, the rows drawn then, the hints shown then]
  const steps = [
    ['star', '/two', [one, two], two, [row('/one', false), row('/two', true)]],
    ['star', '/one', [one, two], one, [row('/one', true), row('/two', false)]],
    ['star', '/one', [one, two], null, [row('/one', false), row('/two', false)]],
    ['star', '/two', [one, two], two, [row('/one', false), row('/two', true)]],
    ['remove', '/two', [one], null, [row('/one', false)]],
    ['remove', '/one', [], null, []],
  ];
  for (const [button, path, list, standard, rows] of steps) {
    const name = `${button} ${path}`;
    await startPage.clickRow(label(path), button);
    const state = await startPage.waitForState((s) => isDeepStrictEqual(s.rows, rows), `the list after ${name}`);
    assert.deepEqual(app.readInstallations(), { list, last: null, standard }, name);
    assert.equal(state.standardHint, rows.length >= 2 ? TEXT.standardHint : null, name);
    assert.equal(state.empty, rows.length === 0 ? TEXT.empty : null, name);
  }
  assert.deepEqual(server.requests, [], 'neither a star nor a removal opens anything');
});

test('a click on an entry opens it and moves it to the front as the last one used', async (t) => {
  const { server, app, startPage, label } = await start(t, ['/one', '/two']);

  await startPage.clickRow(label('/two'), 'open');
  await app.waitForPage(server.url('/two'));
  assert.deepEqual(app.readInstallations(), {
    list: [server.url('/two'), server.url('/one')],
    last: server.url('/two'),
    standard: null,
  });
});

// The object whose children include the first list item found depth first, or null.
function parentOfListItems(node) {
  if (node.children.some((child) => child.role === 'list item')) return node;
  for (const child of node.children) {
    const found = parentOfListItems(child);
    if (found) return found;
  }
  return null;
}

test('a screen reader reads the installations as a list of entries with their buttons', async (t) => {
  const accessibility = await startAccessibilityBus();
  t.after(() => accessibility.close());
  const { app, label } = await start(t, ['/one', '/two'], { env: ACCESSIBLE_PROGRAM_ENV });

  const list = await app.waitFor(async () => parentOfListItems(await accessibility.bus.tree()), { message: 'the list items over AT-SPI' });
  const read = (node) => ({ role: node.role, children: node.children.map((child) => [child.role, child.name]) });
  const entry = (path) => ({
    role: 'list item',
    children: [['push button', label(path)], ['toggle button', `${label(path)} beim Start öffnen`], ['push button', `${label(path)} entfernen`]],
  });
  assert.deepEqual({ role: list.role, items: list.children.map(read) }, { role: 'list', items: [entry('/one'), entry('/two')] });
});
