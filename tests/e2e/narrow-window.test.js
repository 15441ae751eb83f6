'use strict';
// The start page's list at the window's minimum width of 400: a long label (host and path) breaks
// inside its row, the star and "Entfernen" keep their size at the row's right end, and nothing
// reaches past the window's edge.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startApp } = require('./lib/app');
const { StartPage } = require('./lib/start-page');
const { startWindowManager, waitForWindow } = require('./lib/window-manager');
const { tool } = require('./lib/tool');

const LONG = 'https://kundenportal-der-musterfirma-nord-und-sued.vqn.morvanti.de/mandanten/vertrieb-und-kundendienst-hamburg-altona';
const SHORT = 'https://vqn.morvanti.de';

// The boxes of the page's width and of every list row and its three buttons, in CSS pixels.
const MEASURE = `
  const box = (element) => {
    const { left, right, top, bottom } = element.getBoundingClientRect();
    return { left, right, top, bottom };
  };
  return {
    viewport: document.documentElement.clientWidth,
    scrollWidth: document.documentElement.scrollWidth,
    rows: [...document.querySelectorAll('#installations li')].map((row) => {
      const [open, star, remove] = row.querySelectorAll('button');
      return { row: box(row), open: box(open), star: box(star), remove: box(remove), openOverflows: open.scrollWidth > open.clientWidth };
    }),
  };`;

const width = (box) => box.right - box.left;

test('at 400 px a long label wraps in its row and the buttons keep their place', async (t) => {
  const windowManager = await startWindowManager();
  t.after(() => windowManager.close());
  const app = await startApp({ installations: { list: [LONG, SHORT], last: null, standard: null } });
  t.after(() => app.close());
  await new StartPage(app).waitUntilStarted();
  const window = await waitForWindow('vQN', { pid: app.pid });
  const measure = () => app.session.execute(MEASURE);

  const wide = await measure();
  await tool('xdotool', ['windowsize', window, '400', '700']);
  const narrow = await app.waitFor(async () => {
    const m = await measure();
    return m.viewport === 400 && m;
  }, { message: 'the page to be 400 wide' });

  assert.ok(narrow.scrollWidth <= narrow.viewport, `no horizontal scrolling: ${narrow.scrollWidth} > ${narrow.viewport}`);
  const [long, short] = narrow.rows;
  for (const [name, { row, open, star, remove, openOverflows }] of Object.entries({ long, short })) {
    assert.ok(row.left >= 0 && row.right <= narrow.viewport, `${name} row inside the window`);
    assert.ok(open.left >= row.left && open.right <= star.left && star.right <= remove.left && remove.right <= row.right, `${name}: label, star and remove side by side inside the row`);
    assert.equal(openOverflows, false, `${name}: the label fits its button`);
    for (const button of [star, remove]) assert.ok(button.top >= row.top && button.bottom <= row.bottom, `${name}: buttons inside the row`);
  }
  // The buttons keep their size and sit at the same place at the row's end in both rows.
  for (const key of ['star', 'remove']) {
    assert.equal(width(long[key]), width(wide.rows[0][key]), `${key} keeps its width`);
    assert.equal(long[key].right - long.row.right, short[key].right - short.row.right, `${key} at the same place in both rows`);
  }
  assert.ok(long.open.bottom - long.open.top > short.open.bottom - short.open.top, 'the long label takes more than one line');
});
