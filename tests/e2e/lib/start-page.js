'use strict';
// The start page as a user meets it: loading it with a link in its fragment, reading what it
// shows, typing or pasting into the address field, and the buttons of its list and card.
const { START_PAGE } = require('./app');

const TEXT = {
  invalidAddress: 'Das ist keine gültige Adresse und kein gültiger Link aus vQN.',
  invalidPairing: 'Der Link zum Verbinden ist ungültig. Erzeuge in vQN einen neuen.',
  empty: 'Noch keine Installation. Verbinde die App mit dem QR-Code aus vQN.',
  standardHint: 'Mit dem Stern wählst du, welche Installation beim Start öffnet. Ohne Stern öffnet die zuletzt benutzte.',
};

const ENTER = '\uE007';
const ROW_BUTTONS = ['open', 'star', 'remove'];

// Everything the page shows, in one snapshot; the text of a hidden element is null.
const STATE_SCRIPT = `
  const shown = (id) => {
    const element = document.getElementById(id);
    return element.hidden ? null : element.textContent;
  };
  return {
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
    empty: shown('empty'),
    standardHint: shown('standard-hint'),
    error: shown('error'),
    confirm: shown('confirm') === null ? null : document.getElementById('confirm-title').textContent,
    focus: document.activeElement ? document.activeElement.id : null,
  };`;

class StartPage {
  constructor(app) {
    this.app = app;
  }

  // The page has run its start once the footer shows the version: the start choice, the link
  // handling and the form are set up in the same turn.
  waitUntilStarted() {
    return this.app.waitFor(
      async () => (await this.app.session.execute(`return location.href.startsWith(arguments[0]) &&
        document.getElementById('version')?.textContent === 'Version 0.1.0'`, [START_PAGE])),
      { timeout: 10_000, message: 'the start page to run its start' },
    );
  }

  // A fresh load of the start page with `fragment`; going through a blank page first, since a
  // change of the fragment alone would not load the page again.
  async load(fragment) {
    await this.app.session.navigate('about:blank');
    await this.app.session.navigate(`${START_PAGE}#${fragment}`);
    await this.waitUntilStarted();
  }

  state() {
    return this.app.session.execute(STATE_SCRIPT);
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

module.exports = { StartPage, TEXT };
