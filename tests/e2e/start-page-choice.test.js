'use strict';
// A plain start opens the standard installation, else the last one, straight away and without
// remembering it again; entries that the list does not hold are passed over.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp } = require('./lib/app');
const { FixtureServer, page } = require('./lib/fixture-server');
const { StartPage } = require('./lib/start-page');

const PATHS = ['/one', '/two', '/three'];

test('a plain start opens the listed standard, else the listed last one, else nothing', async (t) => {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  for (const path of PATHS) server.page(path, page(path));
  const [one, two, three] = PATHS.map((path) => server.url(path));

  // Neither entry is first in the list, so remembering it would have moved it to the front;
  // `after` is the file once the start is done: the navigation hook makes the opened entry last.
  const cases = [
    {
      name: 'standard and last listed: the standard',
      seed: { list: [one, two, three], last: two, standard: three },
      opens: '/three',
      after: { list: [one, two, three], last: three, standard: three },
    },
    {
      name: 'no standard: the last one, and the file stays as it was',
      seed: { list: [one, two, three], last: two, standard: null },
      opens: '/two',
    },
    {
      name: 'a standard the list does not hold: the last one',
      seed: { list: [one, two], last: two, standard: three },
      opens: '/two',
    },
    {
      name: 'entries that differ from the listed text only by a slash: nothing',
      seed: { list: [one, two], last: `${two}/`, standard: `${one}/` },
      opens: null,
    },
  ];

  for (const { name, seed, opens, after } of cases) {
    await t.test(name, async (st) => {
      server.requests.length = 0;
      const app = await startApp({ installations: seed, startPage: opens === null });
      st.after(() => app.close());
      const seeded = app.home.installationsText();

      if (opens === null) {
        const startPage = new StartPage(app);
        await startPage.waitUntilStarted();
        await startPage.assertFormReady();
      } else {
        await app.waitForPage(server.url(opens));
      }
      assert.deepEqual(server.requests.map((r) => r.path), opens === null ? [] : [opens]);
      if (after) assert.deepEqual(app.readInstallations(), after);
      else assert.equal(app.home.installationsText(), seeded);
    });
  }
});
