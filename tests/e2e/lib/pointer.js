'use strict';
// Real pointer moves and clicks, through XTEST as a user's mouse sends them.
const { activate } = require('./window-manager');
const { tool } = require('./tool');

// Makes `window` the active one and moves the pointer to (x, y) of it.
async function movePointer(window, x, y) {
  await activate(window);
  await tool('xdotool', ['mousemove', '--window', window, String(Math.round(x)), String(Math.round(y))]);
}

// Presses and releases the primary button where the pointer is.
async function click() {
  await tool('xdotool', ['click', '1']);
}

module.exports = { movePointer, click };
