'use strict';
// The test display as a user meets it: a window manager, real key strokes and what the X server
// knows of the program's windows (names, owners, window-manager state).
const path = require('node:path');
const { startHelper } = require('./helper-process');
const { runTool, tool } = require('./tool');
const { waitFor } = require('./wait');

// Openbox on the test display, with a home of its own. Resolves to {close} once it has announced
// itself on the root window.
async function startWindowManager() {
  const { close } = await startHelper({
    label: 'openbox',
    command: 'openbox',
    args: ['--sm-disable'],
    env: (home) => ({
      DISPLAY: process.env.DISPLAY,
      PATH: process.env.PATH,
      HOME: home,
      XDG_CONFIG_HOME: path.join(home, '.config'),
      XDG_CACHE_HOME: path.join(home, '.cache'),
    }),
    ready: async () => /window id # 0x/.test((await runTool('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK'])).stdout),
  });
  return { close };
}

// Visible windows of process `pid` whose whole name is `name`.
async function windowsNamed(pid, name) {
  const pattern = `^${name.replace(/[\\^$.*+?()[\]{}|]/g, '\\$&')}$`;
  const { code, stdout } = await runTool('xdotool', ['search', '--onlyvisible', '--all', '--pid', String(pid), '--name', pattern]);
  return code === 0 ? stdout.split('\n').filter(Boolean) : [];
}

// The one visible window of process `pid` named `name`, once it exists.
async function waitForWindow(pid, name, { timeout = 10_000 } = {}) {
  return waitFor(
    async () => {
      const windows = await windowsNamed(pid, name);
      if (windows.length > 1) throw new Error(`${windows.length} windows named ${name}`);
      return windows[0];
    },
    { timeout, message: `a window named ${name}` },
  );
}

// The window's _NET_WM_STATE atoms, e.g. ['_NET_WM_STATE_FULLSCREEN'].
async function windowState(id) {
  const text = await tool('xprop', ['-id', id, '_NET_WM_STATE']);
  const atoms = text.split('=')[1];
  return atoms === undefined ? [] : atoms.split(',').map((atom) => atom.trim()).filter(Boolean);
}

// The decimal id of the window that `id` is a dialog of, or null for a window of its own.
async function transientFor(id) {
  const text = await tool('xprop', ['-id', id, 'WM_TRANSIENT_FOR']);
  const owner = /window id # (0x[0-9a-f]+)/i.exec(text);
  return owner ? String(Number(owner[1])) : null;
}

// Makes `id` the active window through the window manager; key strokes then go where a user's
// would.
async function focusWindow(id) {
  await tool('xdotool', ['windowactivate', '--sync', id]);
  await waitFor(async () => (await tool('xdotool', ['getactivewindow'])).trim() === id, {
    timeout: 5000,
    message: `window ${id} to be active`,
  });
}

// Real key strokes through XTEST to the focused window (GTK ignores events sent to a window).
async function pressKeys(...keys) {
  await tool('xdotool', ['key', ...keys]);
}

module.exports = { startWindowManager, windowsNamed, waitForWindow, windowState, transientFor, focusWindow, pressKeys };
