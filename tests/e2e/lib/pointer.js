'use strict';
// Real pointer moves and clicks, through XTEST as a user's mouse sends them. WebDriver's element
// click goes into the engine directly, past the window's own input events, so the program sees no
// act of the user in it.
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

// The middle of the element `selector` in the top document's viewport. Inside a frame, `frame` is
// the frame's element in the top document; the session ends up in the top document.
async function elementCenter(app, selector, { frame } = {}) {
  const CENTER = `const element = arguments[0] instanceof Element ? arguments[0] : document.querySelector(arguments[0]);
    const box = element.getBoundingClientRect();
    return { x: box.left + box.width / 2, y: box.top + box.height / 2, left: box.left + element.clientLeft, top: box.top + element.clientTop };`;
  if (!frame) return app.session.execute(CENTER, [selector]);
  await app.session.switchToFrame(null);
  const { left, top } = await app.session.execute(CENTER, [frame]);
  await app.session.switchToFrame(frame);
  const inner = await app.session.execute(CENTER, [selector]);
  await app.session.switchToFrame(null);
  return { x: left + inner.x, y: top + inner.y };
}

// Clicks the element `selector` (see elementCenter) of the program's window `window`. The web
// view fills the window below the menu bar.
async function clickElement(app, window, selector, options) {
  const { x, y } = await elementCenter(app, selector, options);
  const viewport = await app.session.execute('return innerHeight');
  const height = Number(/HEIGHT=(\d+)/.exec(await tool('xdotool', ['getwindowgeometry', '--shell', window]))[1]);
  await movePointer(window, x, height - viewport + y);
  await click();
}

module.exports = { movePointer, click, clickElement };
