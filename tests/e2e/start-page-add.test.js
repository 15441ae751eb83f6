'use strict';
// Adding an installation on the start page: what a first start shows, and what typed or pasted
// addresses, pairing links and hostile texts open and store.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp, START_PAGE } = require('./lib/app');
const { FixtureServer } = require('./lib/fixture-server');
const { StartPage, TEXT } = require('./lib/start-page');

const CODE = '0123456789abcdef'.repeat(4);

// The fixture server doubles as the program's proxy for every host but 127.0.0.1, so that
// addresses of other hosts reach no name server and the test still sees where the page went:
// plain http arrives as a request with that Host, https as a tunnel that is refused.
async function startProxied(t) {
  const server = await FixtureServer.start();
  t.after(() => server.close());
  server.tunnels = [];
  server.server.on('connect', (req, socket) => {
    server.tunnels.push(req.url);
    socket.end('HTTP/1.1 502 Bad Gateway\r\n\r\n');
  });
  const app = await startApp({ env: { http_proxy: server.origin, https_proxy: server.origin, no_proxy: '127.0.0.1' } });
  t.after(() => app.close());
  return { server, app, page: new StartPage(app) };
}

function storedOnly(address) {
  return { list: [address], last: address, standard: null };
}

test('a first start with an empty list shows the hint, opens nothing and has the form ready', async (t) => {
  const app = await startApp();
  t.after(() => app.close());
  const page = new StartPage(app);

  await page.waitUntilStarted();
  assert.deepEqual(await page.state(), {
    url: START_PAGE,
    rows: [],
    empty: TEXT.empty,
    standardHint: null,
    error: null,
    confirm: null,
    focus: '',
  });
  await page.assertFormReady();
  assert.equal(app.home.installationsText(), null, 'nothing may be stored');
});

test('a typed address opens the installation and is stored normalised, submitted by Enter or by click', async (t) => {
  const { server, app, page } = await startProxied(t);
  await page.waitUntilStarted();

  await page.type('  HTTP://LOCALHOST:80/App/  ');
  await app.waitFor(() => server.requests.find((r) => r.headers.host === 'localhost' && r.path === '/App'), {
    message: 'the page to open http://localhost/App',
  });
  assert.deepEqual(app.readInstallations(), storedOnly('http://localhost/App'));

  await page.load('switch');
  await page.type(` HTTP://127.0.0.1:${server.port}/app// `, { submit: 'click' });
  await app.waitForPage(server.url('/app'));
  // Remembering set the app cookie before the page opened the installation.
  assert.deepEqual(
    server.requests.map((r) => [r.headers.host, r.path, r.cookies.vqn_app]),
    [
      ['localhost', '/App', 'windows/0.1.0'],
      [`127.0.0.1:${server.port}`, '/app', 'windows/0.1.0'],
    ],
    'each opens the address as reduced, once, with its cookie',
  );
  assert.deepEqual(app.readInstallations(), {
    list: [server.url('/app'), 'http://localhost/App'],
    last: server.url('/app'),
    standard: null,
  });
});

test('a typed pairing link opens the pairing page at once, with the code only in its fragment', async (t) => {
  const { server, app, page } = await startProxied(t);
  await page.waitUntilStarted();

  await page.type(`vqn://pair?url=${encodeURIComponent(server.origin)}&code=${CODE}`);
  await app.waitForPage(server.url('/app/pair'));

  const fragment = await app.session.execute('return document.getElementById("fragment").textContent');
  assert.equal(fragment, `#${CODE}`);
  assert.deepEqual(
    server.requests.map((r) => [r.path, r.query]),
    [['/app/pair', {}]],
  );
  assert.ok(!JSON.stringify(server.requests).includes(CODE), 'the code must not reach the server');
  assert.deepEqual(app.readInstallations(), storedOnly(server.origin));
});

test('typed links of the shell and hostile texts give the address error or store a normalised address', async (t) => {
  const { server, app, page } = await startProxied(t);
  const origin = server.origin;
  const host = `127.0.0.1:${server.port}`;
  const direct = (path) => ({ stored: origin + path, path });
  const error = { error: TEXT.invalidAddress };
  // [input, how it gets into the field, outcome]: the error line, or the stored address with
  // the path the fixture server then sees or the tunnel the proxy is asked for.
  const cases = [
    ['vqn://switch', 'type', error],
    ['vqn://pair?url=x&code=abc', 'type', error],
    [`vqn://pair?url=javascript%3Aalert(1)&code=${CODE}`, 'type', error],
    [`vqn://pair?url=${encodeURIComponent(origin)}&code=${CODE.toUpperCase()}`, 'type', error],
    ['javascript:alert(1)', 'type', error],
    ['JavaScript://alert(1)', 'type', error],
    ['data:text/html,<script>alert(1)</script>', 'type', error],
    ['file:///etc/passwd', 'type', error],
    [`\u0000${origin}/app`, 'paste', error],
    [`${'é'.repeat(50_000)} x`, 'paste', error],
    [`${origin}/${'a'.repeat(10_000)}/`, 'paste', direct(`/${'a'.repeat(10_000)}`)],
    [`${origin}/a\u0001b\u007f`, 'paste', direct('/a%01b%7F')],
    [`${origin}/ta\tb`, 'paste', direct('/tab')],
    [`\u00a0\u2003${origin}/unicode\u3000\u2028\ufeff`, 'type', direct('/unicode')],
    [`http://someone:secret@${host}/credentials/?q=1#f`, 'type', direct('/credentials')],
    [`${origin}\\@evil.example/`, 'type', direct('/@evil.example')],
    // Starts like a pairing link but is none: an address of the host "pair".
    ['pair?url=x&code=abc', 'type', { stored: 'https://pair', tunnel: 'pair:443' }],
    ['Bücher.Example/', 'type', { stored: 'https://xn--bcher-kva.example', tunnel: 'xn--bcher-kva.example:443' }],
  ];

  let list = [];
  for (const [input, how, outcome] of cases) {
    const name = JSON.stringify(input.slice(0, 60));
    await page.load('switch');
    const before = { file: app.home.installationsText(), requests: server.requests.length, tunnels: server.tunnels.length };
    await (how === 'paste' ? page.paste(input) : page.type(input));

    if (outcome.error) {
      const state = await page.waitForState((s) => s.error !== null, `the error line for ${name}`);
      assert.equal(state.error, outcome.error, name);
      assert.equal(state.url, START_PAGE, name);
      assert.equal(app.home.installationsText(), before.file, `${name} must store nothing`);
      assert.equal(server.requests.length, before.requests, `${name} must open nothing`);
      continue;
    }
    const reached = () =>
      outcome.tunnel
        ? server.tunnels.slice(before.tunnels).includes(outcome.tunnel)
        : server.requests.slice(before.requests).some((r) => r.path === outcome.path && r.headers.host === host);
    await app.waitFor(reached, { message: `the page to open what ${name} names` });
    list = [outcome.stored, ...list.filter((entry) => entry !== outcome.stored)];
    assert.deepEqual(app.readInstallations(), { list, last: outcome.stored, standard: null }, name);
  }
});
