'use strict';
// Real key strokes, through XTEST as a user's keyboard sends them: GTK ignores key events that
// another client sends to a window.
const { activate } = require('./window-manager');
const { tool } = require('./tool');

// Makes `window` the active one, then presses `keys` (xdotool names, e.g. 'ctrl+equal') in turn.
async function pressKeys(window, ...keys) {
  await activate(window);
  await tool('xdotool', ['key', ...keys]);
}

// Makes `window` the active one and holds `key` down, as a finger resting on it: the server
// repeats it until `release()`, which is safe to call more than once.
async function holdKey(window, key) {
  await activate(window);
  await tool('xdotool', ['keydown', key]);
  let held = true;
  return {
    release: async () => {
      if (!held) return;
      held = false;
      await tool('xdotool', ['keyup', key]);
    },
  };
}

module.exports = { pressKeys, holdKey };
