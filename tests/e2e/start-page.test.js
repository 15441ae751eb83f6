'use strict';
// A plain start shows the embedded start page under its content security policy.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const { startApp, START_PAGE } = require('./lib/app');
const { FixtureServer } = require('./lib/fixture-server');

const UI_DIR = path.join(__dirname, '..', '..', 'ui');

function scriptDigests() {
  return fs
    .readdirSync(UI_DIR)
    .filter((name) => name.endsWith('.js'))
    .map((name) => `'sha256-${crypto.createHash('sha256').update(fs.readFileSync(path.join(UI_DIR, name))).digest('base64')}'`)
    .sort();
}

function parsePolicy(text) {
  return Object.fromEntries(
    text
      .split(';')
      .map((directive) => directive.trim().split(/\s+/))
      .filter(([name]) => name)
      .map(([name, ...sources]) => [name, sources]),
  );
}

test('a start without arguments shows the start page, whose script has run', async (t) => {
  const app = await startApp();
  t.after(() => app.close());

  assert.equal(await app.session.url(), START_PAGE);
  assert.equal(await app.session.title(), 'vQN');
  // app.js writes the version it got from the shell into the footer.
  const version = await app.session.findElement('#version');
  await app.waitFor(async () => (await version.text()) === 'Version 0.1.0', { message: 'the version in the footer' });
});

test('the start page policy admits its own scripts only and lets the page connect to nothing but the bridge', async (t) => {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  const app = await startApp();
  t.after(() => app.close());

  const inline = await app.session.executeAsync(`
    const done = arguments[arguments.length - 1];
    document.addEventListener('securitypolicyviolation', (event) => done({
      ran: window.__inlineScriptRan === true,
      directive: event.effectiveDirective,
      policy: event.originalPolicy,
    }), { once: true });
    const script = document.createElement('script');
    script.textContent = 'window.__inlineScriptRan = true;';
    document.head.append(script);`);
  assert.equal(inline.ran, false, 'an inline script must not run');
  assert.match(inline.directive, /^script-src/);

  const policy = parsePolicy(inline.policy);
  const [self, ...digests] = policy['script-src'];
  assert.equal(self, "'self'");
  assert.deepEqual(digests.sort(), scriptDigests());
  delete policy['script-src'];
  assert.deepEqual(policy, {
    'connect-src': ['ipc:', 'http://ipc.localhost'],
    'default-src': ["'self'"],
    'img-src': ["'self'", 'data:'],
    'style-src': ["'self'"],
  });

  const fetched = await app.session.executeAsync(`
    const [url, done] = arguments;
    fetch(url).then(() => done('loaded'), (error) => done('refused: ' + error.name));`, [server.url('/probe')]);
  assert.equal(fetched, 'refused: TypeError');
  assert.deepEqual(server.requestsFor('/probe'), []);
});
