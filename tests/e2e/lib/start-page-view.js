'use strict';
// What the start page shows once it has started: the confirmation card, the error line and the
// list of installations.
const { START_PAGE } = require('./app');

// The host on the confirmation card, or null while the card is hidden.
const CARD = `(document.getElementById('confirm').hidden ? null : document.getElementById('confirm-host').textContent)`;

function confirmationCard(app) {
  return app.session.execute(`return ${CARD}`);
}

// The footer's version is written in the same step that decides between opening an installation
// and acting on a link, so once it is there the card and the error line are final.
async function startPageView(app, { timeout = 15_000 } = {}) {
  await app.waitForPage(START_PAGE, { timeout });
  return app.waitFor(
    () =>
      app.session.execute(`
        if (document.getElementById('version').textContent === '') return null;
        const error = document.getElementById('error');
        return {
          url: location.href,
          card: ${CARD},
          error: error.hidden ? null : error.textContent,
          list: [...document.querySelectorAll('#installations .item')].map((item) => item.textContent),
        };`),
    { timeout, message: 'the start page to finish its start' },
  );
}

module.exports = { startPageView, confirmationCard };
