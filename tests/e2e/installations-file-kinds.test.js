'use strict';
// Whatever stands at the place of installations.json, the program starts on the start page at
// once; only a regular file of a real list's size is read. Anything else is kept aside when the
// list is first written.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { execFileSync } = require('node:child_process');
const { startApp } = require('./lib/app');
const { startPageView, StartPage } = require('./lib/start-page');

const BIG_LIST = { list: Array.from({ length: 300_000 }, (_, i) => `https://tenant-${i}.example`), last: null, standard: null };

const KINDS = [
  ['a FIFO', (file) => execFileSync('mkfifo', [file])],
  ['a link to /dev/zero', (file) => fs.symlinkSync('/dev/zero', file)],
  ['a valid list of 10 MB', (file) => fs.writeFileSync(file, JSON.stringify(BIG_LIST, null, 2))],
];

for (const [name, make] of KINDS) {
  test(`${name} as installations.json: the start page shows an empty list; a new entry is written beside it`, async (t) => {
    const app = await startApp({
      prepareHome: (home) => {
        fs.mkdirSync(home.appData, { recursive: true });
        make(home.installationsFile);
      },
    });
    t.after(() => app.close());
    assert.deepEqual((await startPageView(app)).list, []);

    await new StartPage(app).type('https://a.example');
    // A regular file stood there from the start in one case: the list counts as written once the
    // old one is kept aside and the new one has been renamed into its place.
    const written = () => fs.lstatSync(`${app.home.installationsFile}.unreadable`) && fs.statSync(app.home.installationsFile).isFile();
    await app.waitFor(written, { timeout: 5000, message: 'the list written' });
    assert.deepEqual(app.readInstallations(), { list: ['https://a.example'], last: 'https://a.example', standard: null });
    assert.ok(fs.lstatSync(`${app.home.installationsFile}.unreadable`), 'what stood there is kept aside');
  });
}
