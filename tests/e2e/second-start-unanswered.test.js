'use strict';
// A second start whose running instance does not answer (here: stopped) gives up within its limit
// of 10 s, ends with 0 and leaves the running instance as it was.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp, START_PAGE } = require('./lib/app');
const { secondStart } = require('./lib/second-start');
const { confirmationCard } = require('./lib/start-page');

const PAIRING_LINK = `vqn://pair?url=https%3A%2F%2Fpair.example&code=${'0123456789abcdef'.repeat(4)}`;

test('a second start next to a stopped instance ends with 0 within its limit and its link is lost', async (t) => {
  const installations = { list: ['https://known.example'], last: null, standard: null };
  const app = await startApp({ installations });
  t.after(() => app.close());

  process.kill(app.pid, 'SIGSTOP');
  try {
    // Bounded above the limit: GLib's own wait for an answer is 25 s.
    await secondStart(app, [PAIRING_LINK], { timeout: 15_000 });
  } finally {
    process.kill(app.pid, 'SIGCONT');
  }

  // A second start that is answered is handled after everything the stopped instance received.
  await secondStart(app, []);
  assert.equal(await app.session.url(), START_PAGE);
  assert.equal(await confirmationCard(app), null, 'the lost link shows no card');
  assert.deepEqual(await app.invoke('take_pending_link'), { value: null });
  assert.deepEqual(await app.invoke('installations'), { value: installations });
});
