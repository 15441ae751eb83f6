'use strict';
// Screens of a size of their own, next to the display that run-test gives every test file: an X
// server (Xvfb) and a Wayland compositor (weston without a display of its own). Each is ended by
// close().
const os = require('node:os');
const path = require('node:path');
const fs = require('node:fs');
const { startHelper } = require('./helper-process');

const FIRST_DISPLAY = 100;
const LAST_DISPLAY = 999;
const DISPLAY_TAKEN = 75;

// An X screen of width × height pixels. Its display number is claimed by the lock that run-test
// takes for its own, held by flock for the server's life; a number whose socket exists is taken by
// a server of someone else. Resolves to {display, env, close}: `env` is what a program's environment
// needs to show its windows there.
async function startXScreen({ width, height }) {
  for (let number = FIRST_DISPLAY; number <= LAST_DISPLAY; number++) {
    if (fs.existsSync(`/tmp/.X11-unix/X${number}`)) continue;
    const display = `:${number}`;
    try {
      const { close } = await startHelper({
        label: `Xvfb ${display}`,
        command: 'flock',
        // Xvfb writes its display number to the file once it accepts clients.
        args: ['-n', '-E', String(DISPLAY_TAKEN), path.join(os.tmpdir(), `vqn-e2e-display-${number}.lock`),
          'sh', '-c', 'exec Xvfb "$@" -displayfd 3 3>"$READY_FILE"', 'Xvfb',
          display, '-screen', '0', `${width}x${height}x24`, '-nolisten', 'tcp', '-noreset'],
        env: (folder) => ({ PATH: process.env.PATH, READY_FILE: path.join(folder, 'ready') }),
        ready: (folder) => fs.readFileSync(path.join(folder, 'ready'), 'utf8').trim() === String(number),
        timeout: 15_000,
      });
      return { display, env: { DISPLAY: display }, close };
    } catch (error) {
      if (error.exit?.code !== DISPLAY_TAKEN) throw error;
    }
  }
  throw new Error('no display number is free');
}

// A Wayland screen of width × height pixels, where GTK draws the windows' title bars itself.
// Resolves to {env, close}: `env` is what a program's environment needs to show its windows there.
async function startWaylandScreen({ width, height }) {
  const SOCKET = 'wayland-test';
  const { value, close } = await startHelper({
    label: 'weston',
    command: 'weston',
    args: ['--backend=headless-backend.so', '--use-pixman', `--width=${width}`, `--height=${height}`, `--socket=${SOCKET}`, '--idle-time=0', '--no-config'],
    env: (folder) => ({ PATH: process.env.PATH, HOME: folder, XDG_RUNTIME_DIR: folder }),
    ready: (folder) => fs.existsSync(path.join(folder, SOCKET)) && path.join(folder, SOCKET),
  });
  return { env: { WAYLAND_DISPLAY: value, GDK_BACKEND: 'wayland', DISPLAY: undefined }, close };
}

module.exports = { startXScreen, startWaylandScreen };
