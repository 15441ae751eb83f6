'use strict';
// The start page as a user meets it: waiting for its start, loading it with a link in its
// fragment, reading what it shows, typing or pasting into the address field, and its buttons.
const { START_PAGE } = require('./app');

const TEXT = {
  invalidAddress: 'Das ist keine gültige Adresse und kein gültiger Link aus vQN.',
  invalidPairing: 'Der Link zum Verbinden ist ungültig. Erzeuge in vQN einen neuen.',
  empty: 'Noch keine Installation. Verbinde die App mit dem QR-Code aus vQN.',
  standardHint: 'Mit dem Stern wählst du, welche Installation beim Start öffnet. Ohne Stern öffnet die zuletzt benutzte.',
};

const ENTER = '\uE007';
const ROW_BUTTONS = ['open', 'star', 'remove'];

const STARTED_VERSION = 'Version 0.1.0';

// Everything the page shows, in one snapshot; the text of a hidden element is null. `started`
// tells whether the page has run its start: it writes the footer's version in the same turn that
// makes the start choice, handles a link and sets up the form, so the rest is final by then.
const SNAPSHOT_SCRIPT = `
  const shown = (id) => {
    const element = document.getElementById(id);
    return element.hidden ? null : element.textContent;
  };
  return {
    started: location.href.startsWith(arguments[0]) && document.getElementById('version').textContent === arguments[1],
    url: location.href,
    rows: [...document.querySelectorAll('#installations li')].map((row) => {
      const [open, star, remove] = row.querySelectorAll('button');
      return {
        label: open.textContent,
        star: star.textContent,
        pressed: star.getAttribute('aria-pressed'),
        active: star.classList.contains('active'),
        remove: remove.textContent,
      };
    }),
    list: [...document.querySelectorAll('#installations .item')].map((item) => item.textContent),
    empty: shown('empty'),
    standardHint: shown('standard-hint'),
    error: shown('error'),
    confirm: shown('confirm') === null ? null : document.getElementById('confirm-title').textContent,
    card: shown('confirm') === null ? null : document.getElementById('confirm-host').textContent,
    focus: document.activeElement ? document.activeElement.id : null,
  };`;

function snapshot(app) {
  return app.session.execute(SNAPSHOT_SCRIPT, [START_PAGE, STARTED_VERSION]);
}

const pick = (object, keys) => Object.fromEntries(keys.map((key) => [key, object[key]]));

// Waits until the start page has run its start, and returns its snapshot then.
function waitForStart(app, { timeout }) {
  return app.waitFor(
    async () => {
      const state = await snapshot(app);
      return state.started && state;
    },
    { timeout, message: 'the start page to run its start' },
  );
}

// The start page once it has started: the address, the host on the confirmation card (null
// while hidden), the error line and the labels of the list.
async function startPageView(app, { timeout = 15_000 } = {}) {
  await app.waitForPage(START_PAGE, { timeout });
  return pick(await waitForStart(app, { timeout }), ['url', 'card', 'error', 'list']);
}

// The host on the confirmation card, or null while the card is hidden.
async function confirmationCard(app) {
  return (await snapshot(app)).card;
}

// Whether the card shows and its buttons take clicks: for a moment after a pairing appears they
// take none.
function cardTakesClicks(app) {
  return app.session.execute(`const card = document.getElementById('confirm');
    return !card.hidden && !card.classList.contains('waiting');`);
}

// Clicks "Verbinden" ('yes') or "Abbrechen" ('no') on the card once it takes clicks.
async function clickCardButton(app, button) {
  await app.waitFor(() => cardTakesClicks(app), { message: 'the card to take clicks' });
  await (await app.session.findElement(`#confirm-${button}`)).click();
}

class StartPage {
  constructor(app) {
    this.app = app;
  }

  async waitUntilStarted() {
    return (await waitForStart(this.app, { timeout: 10_000 })).started;
  }

  // A fresh load of the start page with `fragment`; going through a blank page first, since a
  // change of the fragment alone would not load the page again.
  async load(fragment) {
    await this.app.session.navigate('about:blank');
    await this.app.session.navigate(`${START_PAGE}#${fragment}`);
    await this.waitUntilStarted();
  }

  async state() {
    return pick(await snapshot(this.app), ['url', 'rows', 'empty', 'standardHint', 'error', 'confirm', 'focus']);
  }

  // Types `text` key by key and submits it with Enter, or with a click on "Verbinden".
  async type(text, { submit = 'enter' } = {}) {
    const field = await this.app.session.findElement('#address');
    await field.clear();
    if (submit === 'enter') {
      await field.sendKeys(text + ENTER);
    } else {
      await field.sendKeys(text);
      await this.submit();
    }
  }

  // Puts `text` into the field as a paste does (keys cannot carry control characters) and
  // submits it with a click on "Verbinden".
  async paste(text) {
    await this.app.session.execute(`const field = document.getElementById('address');
      field.value = arguments[0];
      field.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste' }));`, [text]);
    await this.submit();
  }

  async submit() {
    await (await this.app.session.findElement('#add button[type="submit"]')).click();
  }

  // Clicks the button `name` ("open", "star" or "remove") of the row labelled `label`.
  async clickRow(label, name) {
    const buttons = await this.app.session.execute(
      `const row = [...document.querySelectorAll('#installations li')]
         .find((item) => item.querySelector('button').textContent === arguments[0]);
       return row ? [...row.querySelectorAll('button')] : null;`,
      [label],
    );
    if (buttons === null) throw new Error(`no row labelled ${label}`);
    await buttons[ROW_BUTTONS.indexOf(name)].click();
  }

  // Waits until the page's snapshot passes `accept`, and returns it.
  waitForState(accept, message) {
    return this.app.waitFor(
      async () => {
        const state = await this.state();
        return accept(state) && state;
      },
      { timeout: 10_000, message },
    );
  }

  // The form is ready when submitting the empty field shows the address error: the page has
  // set up its form, so its start chose to open nothing.
  async assertFormReady() {
    const before = await this.state();
    if (before.error === TEXT.invalidAddress) throw new Error('the address error shows already');
    await (await this.app.session.findElement('#address')).clear();
    await this.submit();
    await this.waitForState((state) => state.error === TEXT.invalidAddress, 'the address error after an empty submission');
  }
}

module.exports = { StartPage, TEXT, startPageView, confirmationCard, cardTakesClicks, clickCardButton };
