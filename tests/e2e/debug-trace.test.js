'use strict';
// G_MESSAGES_DEBUG switches on the debug trace of bridge calls and navigation decisions; besides
// it, a start writes nothing.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { HermeticHome } = require('./lib/hermetic');
const { spawnSession, killSession } = require('./lib/processes');
const { waitFor } = require('./lib/wait');

// GLib's line of a debug message: "(program:pid): domain-DEBUG: hh:mm:ss.mmm: message".
const DEBUG_LINE = /^\(.+:\d+\): (host|vqn)-DEBUG: [\d:.]+: (.*)$/;

test('the trace shows the start page allowed and its bridge calls answered, and nothing else', async (t) => {
  const home = new HermeticHome();
  const run = spawnSession(path.resolve(process.env.VQN_APP), [], { env: home.env({ G_MESSAGES_DEBUG: 'host vqn' }), label: 'program' });
  t.after(async () => {
    await killSession(run.child.pid);
    home.remove();
  });
  const traced = () => run.output.split('\n').filter((line) => line !== '').map((line) => line.match(DEBUG_LINE)?.slice(1, 3) ?? line);
  const expected = [
    ['host', 'navigation of the main frame to app://localhost/index.html: allowed'],
    ['host', 'bridge call installations from app://localhost: answered'],
    ['host', 'bridge call take_pending_link from app://localhost: answered'],
  ];
  const seen = ([domain, message]) => traced().some((line) => line[0] === domain && line[1] === message);

  await waitFor(() => expected.every(seen), { timeout: 20_000, message: 'the trace of the start page' });
  for (const line of traced()) assert.ok(Array.isArray(line), `a line besides the trace: ${line}`);
});
