'use strict';
// The main window's sizes are those of the page's viewport, the menu bar comes on top. Windows that
// pages open, or the user from the context menu, get the same sizes unless the page asks for
// others. No window opens larger than the screen: on X, at GDK_SCALE=2, and on Wayland, where GTK
// draws the title bar itself.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp } = require('./lib/app');
const { FixtureServer, page } = require('./lib/fixture-server');
const { startAccessibilityBus, ACCESSIBLE_PROGRAM_ENV } = require('./lib/accessibility');
const { startXScreen, startWaylandScreen } = require('./lib/screens');
const { tool } = require('./lib/tool');

const viewport = (session) => session.execute('return [innerWidth, innerHeight]');
const EMPTY = { list: [], last: null, standard: null };

// The id and size in pixels of the program's window named "vQN" on the X display `display`.
async function xWindow(display, pid) {
  const env = { ...process.env, DISPLAY: display };
  const id = (await tool('xdotool', ['search', '--onlyvisible', '--pid', String(pid), '--name', '^vQN$'], { env })).trim();
  const [, width, height] = /Geometry: (\d+)x(\d+)/.exec(await tool('xdotool', ['getwindowgeometry', id], { env }));
  return { id, width: Number(width), height: Number(height) };
}

// Runs `check(app)` with the program started on `screen` with `env` added, then ends the program
// and the screen, in this order.
async function onScreen(screen, env, check) {
  try {
    const app = await startApp({ installations: EMPTY, env: { ...screen.env, ...env } });
    try {
      await check(app);
    } finally {
      await app.close();
    }
  } finally {
    await screen.close();
  }
}

// Shrinks the window as far as it goes and resolves to the page's size then.
async function shrink(app, before) {
  await app.session.command('POST', '/window/rect', { width: 200, height: 200 });
  return app.waitFor(async () => {
    const size = await viewport(app.session);
    return size[0] < before[0] && size;
  }, { message: 'the window to shrink' });
}

test('the page gets 1280 × 860 at start and no less than 400 × 600 when the window shrinks', async (t) => {
  const app = await startApp({ installations: EMPTY });
  t.after(() => app.close());
  assert.deepEqual(await viewport(app.session), [1280, 860]);
  assert.deepEqual(await shrink(app, [1280, 860]), [400, 600]);
});

test('on an X screen smaller than the window, the window fills it and the minimum gives way', async () => {
  // [what, screen size in pixels, GDK_SCALE]
  const cases = [
    ['a 1024 × 600 screen', [1024, 600], 1],
    ['a 1920 × 1200 screen at GDK_SCALE=2', [1920, 1200], 2],
  ];
  for (const [what, [width, height], scale] of cases) {
    const screen = await startXScreen({ width, height });
    await onScreen(screen, { GDK_SCALE: String(scale) }, async (app) => {
      const page = await viewport(app.session);
      const window = await xWindow(screen.display, app.pid);
      assert.deepEqual([window.width, window.height], [Math.min(1280 * scale, width), height], `${what}: the window fills the screen's height`);
      assert.equal(page[0], Math.min(1280, width / scale), `${what}: the page's width`);
      assert.ok(page[1] < 600, `${what}: the page is lower than the minimum: ${page}`);
      assert.deepEqual(await shrink(app, page), [400, page[1]], `${what}: the minimum's height gives way`);
    });
  }
});

test('on Wayland the page gets 1280 × 860 and the window with its title bar fits the screen', async () => {
  // [what, screen size, the page's size, or null where the screen is too small for it]
  const cases = [
    ['a 1600 × 1200 screen', [1600, 1200], [1280, 860]],
    ['a 1024 × 640 screen', [1024, 640], null],
  ];
  for (const [what, [width, height], expected] of cases) {
    const screen = await startWaylandScreen({ width, height });
    await onScreen(screen, { WAYLAND_DEBUG: 'client' }, async (app) => {
      const page = await viewport(app.session);
      // The window's own size, without the shadow GTK draws around it, as the program tells weston.
      const geometries = [...app.driver.run.output.matchAll(/xdg_surface@\d+\.set_window_geometry\(-?\d+, -?\d+, (\d+), (\d+)\)/g)];
      assert.ok(geometries.length > 0, `${what}: the program tells its window's geometry`);
      const window = geometries.at(-1).slice(1).map(Number);
      if (expected) {
        assert.deepEqual(page, expected, `${what}: the page's size`);
        assert.equal(window[0], expected[0], `${what}: the window is as wide as the page`);
        assert.ok(window[1] > expected[1] && window[1] <= height, `${what}: the window's height ${window[1]} holds menu and title bar and fits`);
      } else {
        assert.deepEqual(window, [width, height], `${what}: the window fills the screen`);
        assert.equal(page[0], width, `${what}: the page's width`);
      }
    });
  }
});

test('windows opened from a page or its context menu get the main window\'s sizes unless the page asks for others', async (t) => {
  const accessibility = await startAccessibilityBus();
  t.after(() => accessibility.close());
  const server = await FixtureServer.start();
  t.after(() => server.close());
  server.page('/app', page('Opener', '<a id="link" href="/app/page2">page 2</a>'));
  const installation = server.url('/app');
  // WebKit's context menu untranslated, so that its item is found by its English name.
  const app = await startApp({
    installations: { list: [installation], last: null, standard: installation },
    env: { ...ACCESSIBLE_PROGRAM_ENV, LC_ALL: 'C.UTF-8' },
    startPage: false,
  });
  t.after(() => app.close());
  await app.waitForPage(installation);
  const main = await app.session.windowHandle();

  const rightClickLink = async () => {
    const window = await xWindow(process.env.DISPLAY, app.pid);
    const [, pageHeight] = await viewport(app.session);
    const { x, y } = await app.session.execute(`const r = document.getElementById('link').getBoundingClientRect();
      return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };`);
    // The page starts below the menu bar.
    await tool('xdotool', ['mousemove', '--window', window.id, String(x), String(y + window.height - pageHeight), 'click', '3']);
    await app.waitFor(() => accessibility.bus.chooseMenuItem('Open Link in New Window').then(() => true), { message: 'the context menu item' });
  };
  const openByScript = (features) => () => app.session.execute(`window.open('/app/page2', '', arguments[0]); return null;`, [features]);

  // [what, how the window is opened, the page's size in it]
  const cases = [
    ['"Open Link in New Window" of the context menu', rightClickLink, [1280, 860]],
    ['window.open without a size', openByScript(''), [1280, 860]],
    ['window.open smaller than the minimum', openByScript('width=200,height=150'), [400, 600]],
    ['window.open of a size in between', openByScript('width=700,height=650'), [700, 650]],
    ['window.open of a width alone', openByScript('width=700'), [700, 860]],
    ['window.open larger than the screen', openByScript('width=3000,height=3000'), [1600, 1200]],
  ];
  for (const [what, open, expected] of cases) {
    await open();
    const opened = await app.waitFor(async () => (await app.session.windowHandles()).find((handle) => handle !== main), { message: `${what}: a new window` });
    await app.session.switchToWindow(opened);
    await app.waitForPage(server.url('/app/page2'));
    assert.deepEqual(await viewport(app.session), expected, what);
    await app.session.command('DELETE', '/window');
    await app.waitFor(async () => (await app.session.windowHandles()).length === 1, { message: `${what}: the window to close` });
    await app.session.switchToWindow(main);
  }
});
