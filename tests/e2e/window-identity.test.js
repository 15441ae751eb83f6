'use strict';
// What a desktop shell matches the running window with: its WM_CLASS and application id are the
// installed launcher entry's StartupWMClass and desktop id, and its icon comes in every size of
// the icon set.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { startApp } = require('./lib/app');
const { startWindowManager, waitForWindow } = require('./lib/window-manager');
const { tool } = require('./lib/tool');

const ENTRY_TEMPLATE = path.join(__dirname, '../../desktop/de.morvanti.vqn.desktop.in');

function entryValue(key) {
  const line = fs.readFileSync(ENTRY_TEMPLATE, 'utf8').split('\n').find((l) => l.startsWith(`${key}=`));
  return line.slice(key.length + 1);
}

test('the window names the launcher entry and offers its icon in every size', async (t) => {
  const windowManager = await startWindowManager();
  t.after(() => windowManager.close());
  const app = await startApp();
  t.after(() => app.close());
  const window = await waitForWindow('vQN', { pid: app.pid });

  const wmClass = entryValue('StartupWMClass');
  assert.equal(await tool('xprop', ['-id', window, '-notype', 'WM_CLASS']), `WM_CLASS = "${wmClass}", "${wmClass}"\n`);
  const desktopId = path.basename(ENTRY_TEMPLATE, '.in');
  assert.equal(await tool('xprop', ['-id', window, '-notype', '_GTK_APPLICATION_ID']), `_GTK_APPLICATION_ID = "${desktopId.replace(/\.desktop$/, '')}"\n`);

  // xprop draws each icon of _NET_WM_ICON under a line "Icon (W x H):".
  const icons = await tool('xprop', ['-id', window, '-notype', '-len', '1000000', '_NET_WM_ICON']);
  const sizes = [...icons.matchAll(/Icon \((\d+) x (\d+)\)/g)].map(([, w, h]) => `${w}x${h}`);
  assert.deepEqual(sizes.sort((a, b) => parseInt(a) - parseInt(b)), ['16x16', '24x24', '32x32', '48x48', '64x64', '128x128', '256x256']);
});
