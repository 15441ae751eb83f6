'use strict';
// Second starts with arguments nobody should send: bytes that are no UTF-8, empty and huge
// arguments, and a hundred starts in a row. Each ends with 0 and writes nothing; the running
// instance reads what it can and keeps working.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { startApp, START_PAGE } = require('./lib/app');
const { secondStart } = require('./lib/second-start');
const { confirmationCard, clickCardButton } = require('./lib/start-page');

const CODE = '0123456789abcdef'.repeat(4);
// The longest argument Linux passes to a program (MAX_ARG_STRLEN, with its terminating NUL).
const LONGEST_ARGUMENT = 128 * 1024 - 1;
const INSTALLATIONS = { list: ['https://known.example'], last: null, standard: null };

function pairingLink(url, extra = '') {
  return `vqn://pair?url=${encodeURIComponent(url)}&code=${CODE}${extra}`;
}

let app;

before(async () => {
  app = await startApp({ installations: INSTALLATIONS });
});

after(() => app?.close());

// Waits for the card of `host`, then puts it away for the next road.
async function expectCard(host) {
  assert.equal(await app.waitFor(() => confirmationCard(app), { timeout: 5000, message: 'the confirmation card' }), host);
  await clickCardButton(app, 'no');
}

async function expectUntouched() {
  assert.equal(await app.session.url(), START_PAGE);
  assert.equal(await confirmationCard(app), null);
  assert.deepEqual(await app.invoke('take_pending_link'), { value: null });
  assert.deepEqual(await app.invoke('installations'), { value: INSTALLATIONS });
}

test('bytes that are no UTF-8 reach the running instance as replacement characters', async () => {
  const withInvalidByte = Buffer.concat([
    Buffer.from(`vqn://pair?url=https://pair.example/`),
    Buffer.from([0xff]),
    Buffer.from(`&code=${CODE}`),
  ]);
  await secondStart(app, [withInvalidByte]);
  // U+FFFD in the installation's path, percent-encoded by the address parser.
  await expectCard('pair.example/%EF%BF%BD');

  await secondStart(app, [Buffer.from([0xff, 0xfe]), Buffer.from([0x61, 0xc3])]);
  await expectUntouched();
});

test('empty arguments are arguments: no link, nothing handled', async () => {
  for (const args of [[''], ['', ''], ['', pairingLink('https://pair.example')]]) {
    await secondStart(app, args);
    await expectUntouched();
  }
});

test('huge arguments are handed over whole', async () => {
  const padding = `&pad=${'x'.repeat(LONGEST_ARGUMENT - pairingLink('https://huge.example', '&pad=').length)}`;
  const hugeLink = pairingLink('https://huge.example', padding);
  assert.equal(hugeLink.length, LONGEST_ARGUMENT);
  await secondStart(app, [hugeLink]);
  await expectCard('huge.example');

  // About 1 MiB in all, in arguments as long as Linux allows.
  await secondStart(app, Array.from({ length: 8 }, (_, i) => String(i).repeat(LONGEST_ARGUMENT)));
  await expectUntouched();
});

test('a hundred second starts in a row all end with 0 and the newest link wins', async () => {
  for (let i = 0; i < 100; i++) await secondStart(app, [pairingLink(`https://n${i}.example`)]);

  await expectCard('n99.example');
  await expectUntouched();
  assert.equal(await app.session.execute('return 6 * 7'), 42, 'a WebDriver script still runs');
});
