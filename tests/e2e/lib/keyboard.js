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

module.exports = { pressKeys };
