'use strict';
// Zoom through real key strokes, measured in the page: zoom shrinks the page's viewport in CSS
// pixels by its factor.
const { pressKeys } = require('./keyboard');

// Presses each key combination of `steps` ([keys, factor] pairs) in turn on `window` and waits
// until the page shows the factor, relative to its size before the first step.
async function pressZoomSteps(app, window, steps) {
  const viewportWidth = () => app.session.execute('return visualViewport.width');
  const originalWidth = await viewportWidth();
  for (const [keys, factor] of steps) {
    await pressKeys(window, keys);
    await app.waitFor(async () => Math.abs(originalWidth / (await viewportWidth()) - factor) < 0.001, {
      message: `zoom ${factor} after ${keys}`,
    });
  }
}

module.exports = { pressZoomSteps };
