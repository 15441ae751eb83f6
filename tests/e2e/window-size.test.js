'use strict';
// The main window's sizes are those of the page's viewport, the menu bar comes on top.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp } = require('./lib/app');

const viewport = (app) => app.session.execute('return [innerWidth, innerHeight]');

test('the page gets 1280 × 860 at start and no less than 400 × 600 when the window shrinks', async (t) => {
  const app = await startApp({ installations: { list: [], last: null, standard: null } });
  t.after(() => app.close());
  assert.deepEqual(await viewport(app), [1280, 860]);

  await app.session.command('POST', '/window/rect', { width: 200, height: 200 });
  await app.waitFor(async () => (await viewport(app))[0] < 1280, { message: 'the window to shrink' });
  assert.deepEqual(await viewport(app), [400, 600]);
});
