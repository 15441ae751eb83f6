'use strict';
// Openbox on the test display, and what it knows of the windows there: which one is active,
// their stacking order and their _NET_WM_STATE. Focus, raising and minimising are the window
// manager's business, so tests of them need one.
const { execFile } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSession, killSession } = require('./processes');
const { waitFor } = require('./wait');

// The X tools answer at once; the bound only keeps a wedged server from hanging a test.
const TOOL_TIMEOUT_MS = 5000;

// Resolves to the tool's output; a non-zero exit code is a failure unless `allowFailure`, when
// it resolves to null (xdotool search ends with 1 when it finds nothing).
function x11(command, args, { allowFailure = false } = {}) {
  return new Promise((resolve, reject) => {
    execFile(command, args, { timeout: TOOL_TIMEOUT_MS, encoding: 'utf8' }, (error, stdout, stderr) => {
      if (!error) resolve(stdout);
      else if (allowFailure && typeof error.code === 'number') resolve(null);
      else reject(new Error(`${command} ${args.join(' ')} failed: ${error.message} ${stderr}`));
    });
  });
}

// Window ids of an xprop window-list property of the root window, in its order.
async function rootWindowList(property) {
  const text = await x11('xprop', ['-root', property]);
  return (text.split('#')[1] ?? '')
    .split(',')
    .map((id) => id.trim())
    .filter(Boolean)
    .map((id) => String(Number(id)));
}

// Starts openbox with a home of its own and resolves, once it manages the display, to
// {close()}, which ends it.
async function startOpenbox() {
  const home = fs.mkdtempSync(path.join(os.tmpdir(), 'vqn-e2e-openbox-'));
  const env = { DISPLAY: process.env.DISPLAY, PATH: process.env.PATH, HOME: home, XDG_CONFIG_HOME: path.join(home, '.config'), XDG_CACHE_HOME: path.join(home, '.cache') };
  const run = spawnSession('openbox', ['--sm-disable'], { env, label: 'openbox' });
  const close = async () => {
    await killSession(run.child.pid);
    fs.rmSync(home, { recursive: true, force: true });
  };
  try {
    await waitFor(
      async () => {
        if (run.exit) throw new Error(`openbox ended: ${JSON.stringify(run.exit)}`);
        return /window id # 0x/.test(await x11('xprop', ['-root', '_NET_SUPPORTING_WM_CHECK']));
      },
      { timeout: 10_000, message: 'openbox to manage the display' },
    );
  } catch (error) {
    await close();
    throw error;
  }
  return { close };
}

// The decimal id of the one window managed by openbox that matches the xdotool search
// `criteria` (e.g. ['--pid', pid, '--name', '^vQN$']), once it exists.
function managedWindow(criteria, { timeout = 10_000 } = {}) {
  return waitFor(
    async () => {
      const clients = new Set(await rootWindowList('_NET_CLIENT_LIST'));
      const found = await x11('xdotool', ['search', ...criteria], { allowFailure: true });
      const ids = (found ?? '').split('\n').filter((id) => clients.has(id));
      if (ids.length > 1) throw new Error(`${ids.length} windows match ${criteria.join(' ')}`);
      return ids[0];
    },
    { timeout, message: `a window matching ${criteria.join(' ')}` },
  );
}

async function activeWindow() {
  const [id] = await rootWindowList('_NET_ACTIVE_WINDOW');
  return id === '0' ? null : id ?? null;
}

async function topmostWindow() {
  return (await rootWindowList('_NET_CLIENT_LIST_STACKING')).at(-1) ?? null;
}

// The window's _NET_WM_STATE atoms, e.g. ['_NET_WM_STATE_HIDDEN'].
async function windowState(id) {
  const atoms = (await x11('xprop', ['-id', id, '_NET_WM_STATE'])).split('=')[1];
  return atoms === undefined ? [] : atoms.split(',').map((atom) => atom.trim()).filter(Boolean);
}

// Whether `id` is the active, topmost, shown window.
async function inFront(id) {
  return (await activeWindow()) === id && (await topmostWindow()) === id && !(await windowState(id)).includes('_NET_WM_STATE_HIDDEN');
}

async function activate(id) {
  await x11('xdotool', ['windowactivate', id]);
  await waitFor(async () => (await activeWindow()) === id, { timeout: 5000, message: `window ${id} to be active` });
}

async function minimize(id) {
  await x11('xdotool', ['windowminimize', id]);
  await waitFor(async () => (await windowState(id)).includes('_NET_WM_STATE_HIDDEN'), { timeout: 5000, message: `window ${id} to be minimised` });
}

// Another program's window, active and on top: what a window brought to the front has to beat.
// Resolves to {id, close()}.
async function showOtherWindow() {
  const run = spawnSession('xmessage', ['-title', 'other window', 'other window'], { label: 'xmessage' });
  try {
    const id = await managedWindow(['--name', '^other window$']);
    await activate(id);
    return { id, close: () => killSession(run.child.pid) };
  } catch (error) {
    await killSession(run.child.pid);
    throw error;
  }
}

module.exports = { startOpenbox, managedWindow, activeWindow, topmostWindow, windowState, inFront, activate, minimize, showOtherWindow };
