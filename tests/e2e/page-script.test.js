'use strict';
// The page script in real pages: what it gives an installation's page, where it never runs, and
// its phone branch, evaluated here by hand since the shell itself always says "windows".
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { START_PAGE } = require('./lib/app');
const { page } = require('./lib/fixture-server');
const { startWithInstallation } = require('./lib/installation-fixture');
const { startPageView } = require('./lib/start-page');
const { waitForHistoryStep } = require('./lib/history-step');

const SCRIPT_BODY = fs.readFileSync(path.join(__dirname, '..', '..', 'src', 'lib', 'page_identity', 'page_script.js'), 'utf8');

// The text the shell evaluates, with the platform it would announce.
function pageScript(platform) {
  return `window.__VQN_APP__ = ${JSON.stringify({ platform, version: '0.1.0' })};\n${SCRIPT_BODY}`;
}

function evaluate(session, script, target = 'window') {
  return session.execute(`${target}.eval(arguments[0])`, [script]);
}

// Counts the page's vqn-app-ready events from its first script on.
const COUNTING = page('Counting', `<script>
  window.readyEvents = 0;
  addEventListener('vqn-app-ready', () => (window.readyEvents += 1));
</script>`);

const PAGE_STATE = `return {
  app: window.__VQN_APP__ ?? null,
  ready: window.__vqnAppReady ?? null,
  readyEvents: window.readyEvents ?? null,
  cookie: document.cookie,
}`;

async function startCounting(t) {
  const started = await startWithInstallation(t);
  started.server.page('/app/counting', COUNTING);
  started.server.page('/counting', COUNTING);
  return started;
}

test("an installation's page gets the app record, the cookie and one vqn-app-ready per document", async (t) => {
  const { server, app } = await startCounting(t);
  const expected = { app: { platform: 'windows', version: '0.1.0' }, ready: true, readyEvents: 1, cookie: 'vqn_app=windows%2F0.1.0' };

  await app.session.navigate(server.url('/app/counting'));
  assert.deepEqual(await app.session.execute(PAGE_STATE), expected);

  // A second run in the same document sets the record again and does nothing else.
  await app.session.execute('window.__VQN_APP__ = null');
  await evaluate(app.session, pageScript('windows'));
  assert.deepEqual(await app.session.execute(PAGE_STATE), expected);

  // A new document gets it afresh, and its request already carries the cookie.
  await app.session.navigate(server.url('/app/counting?again'));
  assert.deepEqual(await app.session.execute(PAGE_STATE), expected);
  assert.equal(server.requestsFor('/app/counting').at(-1).cookies.vqn_app, 'windows%2F0.1.0');
});

test('frames, the start page and other sites get no page script', async (t) => {
  const { server, app } = await startCounting(t);
  const untouched = { app: null, ready: null, readyEvents: null, cookie: '' };

  await app.session.navigate(START_PAGE);
  assert.deepEqual(await app.session.execute(PAGE_STATE), untouched);

  // Same server under another host name: another site, with a cookie jar of its own.
  const otherSite = `http://localhost:${server.port}/counting`;
  await app.session.navigate(otherSite);
  assert.deepEqual(await app.session.execute(PAGE_STATE), { ...untouched, readyEvents: 0 });

  await app.session.navigate(server.url('/app/frame'));
  const frame = "document.getElementById('frame').contentWindow";
  await app.waitFor(() => app.session.execute(`return ${frame}.document.readyState === 'complete'`), { message: 'the frame to load' });
  assert.equal(await app.session.execute('return window.__vqnAppReady'), true);
  assert.equal(await app.session.execute(`return ${frame}.__VQN_APP__ ?? null`), null);
  // Even when evaluated there, the script leaves a frame alone.
  await evaluate(app.session, pageScript('windows'), frame);
  assert.deepEqual(await app.session.execute(`return [${frame}.__VQN_APP__.platform, ${frame}.__vqnAppReady ?? null]`), ['windows', null]);
});

test('on a phone the page script adds its sheets and buttons and keeps new windows in the window', async (t) => {
  const { server, app } = await startWithInstallation(t);
  // A site the shell does not know, so that only the hand-evaluated script runs in it.
  const site = `http://localhost:${server.port}`;
  server.page(
    '/phone',
    page('Phone', `
      <a id="blank" href="/phone/next?from=blank" target="_blank">new tab</a>
      <script>
        window.ownSheet = new CSSStyleSheet();
        ownSheet.replaceSync('h1 { margin: 0; }');
        document.adoptedStyleSheets = [ownSheet];
      </script>`),
  );
  const openPhonePage = async () => {
    await app.session.navigate(`${site}/phone`);
    await evaluate(app.session, pageScript('ios'));
  };

  await openPhonePage();
  const added = await app.session.execute(`
    const button = (id) => { const b = document.getElementById(id); return b && [b.getAttribute('href'), b.title, b.style.left]; };
    return {
      history: history.length > 1,
      sheets: document.adoptedStyleSheets.map((sheet) => sheet === ownSheet ? 'own' : [...sheet.cssRules].map((rule) => rule.selectorText)),
      back: button('vqn-app-back'),
      switch: button('vqn-app-switch'),
      open: [window.open(''), window.open(undefined)],
    };`);
  assert.deepEqual(added, {
    history: true,
    sheets: ['own', ['.vqn-shell-sidebar', 'body:not(:has(.vqn-shell))'], ['body.vqn-shell-sheet-open :is(#vqn-app-back, #vqn-app-switch)']],
    back: ['#', 'Zurück', 'calc(12px + env(safe-area-inset-left))'],
    switch: ['vqn://switch', 'Installation wechseln', 'calc(60px + env(safe-area-inset-left))'],
    open: [null, null],
  });

  // window.open loads the address, resolved against the page, in the same window.
  assert.equal(await app.session.execute("return window.open('phone/next?from=open')"), null);
  await app.waitForPage(`${site}/phone/next?from=open`);

  // A new-tab link loads in the same window too; the shell's click script never sees it.
  await openPhonePage();
  await (await app.session.findElement('#blank')).click();
  await app.waitForPage(`${site}/phone/next?from=blank`);

  await openPhonePage();
  await (await app.session.findElement('#vqn-app-back')).click();
  await waitForHistoryStep(app, `${site}/phone/next?from=blank`);

  await openPhonePage();
  await (await app.session.findElement('#vqn-app-switch')).click();
  const view = await startPageView(app);
  assert.deepEqual([view.card, view.list], [null, [`127.0.0.1:${server.port}/app`]]);

  assert.deepEqual(await app.session.windowHandles(), [await app.session.windowHandle()]);
  assert.deepEqual(app.opened(), []);
});
