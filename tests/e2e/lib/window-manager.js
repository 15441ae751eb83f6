'use strict';
// Openbox on the test display, and what it knows of the windows there: their names, owners,
// _NET_WM_STATE, which one is active and which on top. Focus, raising, full screen and minimising
// are the window manager's business, so tests of them need one.
const path = require('node:path');
const { startHelper } = require('./helper-process');
const { spawnSession, killSession } = require('./processes');
const { runTool, tool } = require('./tool');
const { waitFor } = require('./wait');

// Openbox with a home of its own. Resolves to {close} once it has announced itself on the root
// window.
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
    ready: async () => /window id # 0x/.test(await tool('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK'])),
  });
  return { close };
}

// Decimal window ids of a window-list property of the root window, in its order.
async function rootWindowList(property) {
  const text = await tool('xprop', ['-root', property]);
  return (text.split('#')[1] ?? '')
    .split(',')
    .map((id) => id.trim())
    .filter(Boolean)
    .map((id) => String(Number(id)));
}

// Windows the window manager manages whose whole name is `name`, of process `pid` if given:
// hidden and closed windows drop out of its list.
async function windowsNamed(name, { pid } = {}) {
  const pattern = `^${name.replace(/[\\^$.*+?()[\]{}|]/g, '\\$&')}$`;
  const criteria = pid === undefined ? [] : ['--pid', String(pid)];
  // xdotool search ends with 1 when it finds nothing.
  const { code, stdout } = await runTool('xdotool', ['search', '--all', ...criteria, '--name', pattern]);
  if (code !== 0) return [];
  const managed = new Set(await rootWindowList('_NET_CLIENT_LIST'));
  return stdout.split('\n').filter((id) => managed.has(id));
}

// The one window named `name` (of `pid` if given), once it exists.
function waitForWindow(name, { pid, timeout = 10_000 } = {}) {
  return waitFor(
    async () => {
      const windows = await windowsNamed(name, { pid });
      if (windows.length > 1) throw new Error(`${windows.length} windows named ${name}`);
      return windows[0];
    },
    { timeout, message: `a window named ${name}` },
  );
}

// The window's _NET_WM_STATE atoms, e.g. ['_NET_WM_STATE_FULLSCREEN'].
async function windowState(id) {
  const atoms = (await tool('xprop', ['-id', id, '_NET_WM_STATE'])).split('=')[1];
  return atoms === undefined ? [] : atoms.split(',').map((atom) => atom.trim()).filter(Boolean);
}

// The decimal id of the window that `id` is a dialog of, or null for a window of its own.
async function transientFor(id) {
  const owner = /window id # (0x[0-9a-f]+)/i.exec(await tool('xprop', ['-id', id, 'WM_TRANSIENT_FOR']));
  return owner ? String(Number(owner[1])) : null;
}

async function activeWindow() {
  const [id] = await rootWindowList('_NET_ACTIVE_WINDOW');
  return id === '0' ? null : id ?? null;
}

async function topmostWindow() {
  return (await rootWindowList('_NET_CLIENT_LIST_STACKING')).at(-1) ?? null;
}

// Whether `id` is the active, topmost, shown window.
async function inFront(id) {
  return (await activeWindow()) === id && (await topmostWindow()) === id && !(await windowState(id)).includes('_NET_WM_STATE_HIDDEN');
}

// Makes `id` the active window through the window manager, as a user's click would.
async function activate(id) {
  await tool('xdotool', ['windowactivate', id]);
  await waitFor(async () => (await activeWindow()) === id, { timeout: 5000, message: `window ${id} to be active` });
}

async function minimize(id) {
  await tool('xdotool', ['windowminimize', id]);
  await waitFor(async () => (await windowState(id)).includes('_NET_WM_STATE_HIDDEN'), { timeout: 5000, message: `window ${id} to be minimised` });
}

// Another program's window, active and on top: what a window brought to the front has to beat.
// Resolves to {id, close()}.
async function showOtherWindow() {
  const run = spawnSession('xmessage', ['-title', 'other window', 'other window'], { label: 'xmessage' });
  try {
    const id = await waitForWindow('other window');
    await activate(id);
    return { id, close: () => killSession(run.child.pid) };
  } catch (error) {
    await killSession(run.child.pid);
    throw error;
  }
}

module.exports = { startWindowManager, windowsNamed, waitForWindow, windowState, transientFor, inFront, activate, minimize, showOtherWindow };
