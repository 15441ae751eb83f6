'use strict';
// Waiting for a step back or forward in the window's history.
//
// The step may bring a page back from the back-forward cache, and WebDriver never answers a script
// call that such a swap catches open in the outgoing page. The step starts only after the click or
// key that asks for it has been answered, so a page script sent at once can be caught. The window's
// address comes from the browser, not from the page, and names the target only once the step has
// begun, by which time a cached page is already back; so the page is asked only after that.

async function waitForHistoryStep(app, href, { timeout = 15_000 } = {}) {
  await app.waitFor(async () => (await app.session.url()) === href, { timeout, message: `the window at ${href}` });
  return app.waitForPage(href, { timeout });
}

module.exports = { waitForHistoryStep };
