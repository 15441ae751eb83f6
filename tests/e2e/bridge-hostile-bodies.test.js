'use strict';
// Bodies the engine cannot hand over (a Blob, a FormData holding a File), bodies far past the
// bound and arguments that are no object: a page that is not allowed a command gets the same
// refusal for each, and the start page a clear error, while the program lives on.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp } = require('./lib/app');
const { FixtureServer, page } = require('./lib/fixture-server');
const { isRunning } = require('./lib/processes');

const BIG = 16 << 20;

// Sends each body to each command and resolves to {"<command> / <body>": "<status> <text>"}.
const SEND_BODIES = `async function sendBodies(commands, bodies) {
  const made = {
    'blob': () => new Blob(['{}']),
    'typed blob': () => new Blob(['{}'], { type: 'text/plain' }),
    'form data with a file': () => {
      const form = new FormData();
      form.append('file', new File(['{}'], 'arguments.json', { type: 'text/plain' }));
      return form;
    },
    'big text': () => JSON.stringify({ url: 'x'.repeat(${BIG}) }),
    'array': () => '[1]',
    'string': () => '"text"',
    'empty': () => '',
    'object': () => '{}',
  };
  const answers = {};
  for (const command of commands) {
    for (const name of bodies) {
      const key = command + ' / ' + name;
      try {
        const response = await fetch('ipc://localhost/' + encodeURIComponent(command), {
          method: 'POST',
          headers: name === 'big text' ? { 'Content-Type': 'text/plain' } : {},
          body: made[name](),
        });
        answers[key] = response.status + ' ' + (await response.text());
      } catch (error) {
        answers[key] = 'failed: ' + error;
      }
    }
  }
  return answers;
}`;

const HOSTILE_COMMANDS = ['installations', 'remember_installation', 'plugin:opener|open_url'];
const HOSTILE_BODIES = ['blob', 'typed blob', 'form data with a file', 'big text', 'array', 'string', 'empty', 'object'];

// The installation's page sends everything at load, itself and from a data: frame inside it.
const FRAME = `<script>${SEND_BODIES}
sendBodies(${JSON.stringify(HOSTILE_COMMANDS)}, ${JSON.stringify(HOSTILE_BODIES)}).then((answers) => parent.postMessage(answers, '*'));</script>`;
const HOSTILE_PAGE = page(
  'Hostile installation',
  `<script>${SEND_BODIES}
  window.addEventListener('message', (event) => { window.frameAnswers = event.data; });
  sendBodies(${JSON.stringify(HOSTILE_COMMANDS)}, ${JSON.stringify(HOSTILE_BODIES)}).then((answers) => {
    window.pageAnswers = answers;
    const frame = document.createElement('iframe');
    frame.src = 'data:text/html,' + encodeURIComponent(${JSON.stringify(FRAME).replaceAll('</', '<\\/')});
    document.body.append(frame);
  });
  </script>`,
);

function expectEvery(answers, expected) {
  const keys = Object.keys(answers);
  assert.ok(keys.length > 0);
  for (const key of keys) assert.equal(answers[key], expected(key.split(' / ')[0]), key);
}

test("the standard installation's page and a data: frame in it are refused, whatever they send", async (t) => {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  server.page('/app', HOSTILE_PAGE);
  const address = server.url('/app');
  const installations = { list: [address], last: address, standard: address };
  const app = await startApp({ installations, startPage: false });
  t.after(() => app.close());
  const stored = app.home.installationsText();

  const answers = await app.waitFor(() => app.session.execute('return window.pageAnswers && window.frameAnswers ? [window.pageAnswers, window.frameAnswers] : null'), {
    timeout: 30_000,
    message: "the answers of the page and its frame",
  });
  assert.equal(Object.keys(answers[0]).length, HOSTILE_COMMANDS.length * HOSTILE_BODIES.length);
  for (const side of answers) expectEvery(side, (command) => `400 Command ${command} not allowed by ACL`);

  assert.ok(isRunning(app.pid), 'the program is still running');
  assert.equal(await app.session.execute('return location.href'), address);
  assert.equal(app.home.installationsText(), stored);
  assert.deepEqual(app.opened(), []);
});

test('the start page gets a clear error for a body that is not text or too large, and goes on', async (t) => {
  const app = await startApp();
  t.after(() => app.close());

  const answers = await app.session.executeAsync(
    `const done = arguments[0];
     ${SEND_BODIES}
     sendBodies(['installations'], ['blob', 'form data with a file', 'big text', 'array']).then(done);`,
    [],
  );
  const malformed = 'malformed bridge call: the arguments of installations';
  assert.deepEqual(answers, {
    'installations / blob': `400 ${malformed} are not sent as text/plain`,
    'installations / form data with a file': `400 ${malformed} are not sent as text/plain`,
    'installations / big text': `400 ${malformed} are larger than 1 MiB`,
    'installations / array': `400 ${malformed} are not a JSON object`,
  });

  assert.ok(isRunning(app.pid), 'the program is still running');
  assert.deepEqual(await app.invoke('installations', {}), { value: { list: [], last: null, standard: null } });
});
