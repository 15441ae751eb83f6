// The start page: draws the installations the shell keeps, opens one, adds one by address or
// pairing link, and asks before it redeems a pairing link that came from outside the page.
// The page keeps nothing between loads; everything it shows comes from the shell's commands.
import { installationUrl, label, pairing, pairingTarget } from './links.js';

const INVALID_ADDRESS = 'Das ist keine gültige Adresse und kein gültiger Link aus vQN.';
const INVALID_PAIRING = 'Der Link zum Verbinden ist ungültig. Erzeuge in vQN einen neuen.';
const SCAN_FAILED = 'Scannen hat nicht geklappt. Erlaube den Kamerazugriff oder füge den Link ein.';

const element = (id) => document.getElementById(id);

// The pairing the confirmation card shows; "Verbinden" redeems this one and no other.
let shownPairing = null;

// Async, so that a missing bridge rejects like any failed call instead of throwing.
async function invoke(command, args = {}) {
  return window.__HOST__.core.invoke(command, args);
}

// Drops fragment and query from the address without a history entry, so that a later link,
// which changes only the fragment, is noticed and a reload does not act on a link again.
function takeFragment() {
  const fragment = location.hash.slice(1);
  history.replaceState(history.state, '', location.pathname);
  return fragment;
}

// Replacing leaves no history entry: going back never returns to the start page nor posts a
// used pairing code again.
async function open(url, target = url) {
  await invoke('remember_installation', { url });
  location.replace(target);
}

// A vqn:// link that is no pairing link fails here too: installationUrl takes only http(s).
async function connect(input) {
  const paired = pairing(input);
  if (paired !== null) {
    await open(paired.url, pairingTarget(paired));
    return;
  }
  const url = installationUrl(input);
  if (url === null) showError(INVALID_ADDRESS);
  else await open(url);
}

function showError(text) {
  const line = element('error');
  line.textContent = text;
  line.hidden = text === '';
}

// A failed command call ends the action it belongs to and shows nothing: the shell's
// rejection texts are not meant for the user.
function on(target, type, action) {
  target.addEventListener(type, (event) => {
    action(event).catch(() => {});
  });
}

function button(className, text, onClick, attributes = {}) {
  const result = document.createElement('button');
  result.type = 'button';
  result.className = className;
  result.textContent = text;
  for (const [name, value] of Object.entries(attributes)) result.setAttribute(name, value);
  on(result, 'click', onClick);
  return result;
}

async function refresh() {
  render(await invoke('installations'));
}

function entry(url, isStandard) {
  const name = label(url);
  const item = document.createElement('li');
  item.append(
    button('item', name, () => open(url)),
    button(isStandard ? 'btn btn-ghost star active' : 'btn btn-ghost star', isStandard ? '★' : '☆',
      async () => {
        await invoke('set_standard_installation', { url: isStandard ? null : url });
        await refresh();
      },
      {
        title: isStandard ? 'Standard: öffnet beim Start' : 'Beim Start öffnen',
        'aria-pressed': String(isStandard),
        'aria-label': `${name} beim Start öffnen`,
      }),
    button('btn btn-ghost', 'Entfernen', async () => {
      await invoke('forget_installation', { url });
      await refresh();
    }, { 'aria-label': `${name} entfernen` }),
  );
  return item;
}

function render({ list, standard }) {
  element('installations').replaceChildren(...list.map((url) => entry(url, url === standard)));
  element('empty').hidden = list.length > 0;
  element('standard-hint').hidden = list.length < 2;
}

// A pairing must be the user's deliberate act. The card takes the focus itself, not "Verbinden":
// the user's next Enter may be meant for something else. For the same reason a key that went
// down before the card appeared (its repeats and its release arrive later) never presses
// "Verbinden": only a fresh press on the button counts. And a page can bring the card up under
// the pointer in the middle of a double click: for a moment after a pairing appears the card's
// buttons take no click, and a click counts only when its press began on the button after that.
const POINTER_PAUSE_MS = 500;
let pressedOnConfirm = null;
let pointerPause = null;
// Where the pointer last went down once the card took clicks; null during the pause.
let pointerPressedOn = null;

function confirmPairing(paired) {
  shownPairing = paired;
  pressedOnConfirm = null;
  pausePointer();
  element('confirm-host').textContent = label(paired.url);
  element('confirm').hidden = false;
  element('confirm-title').focus();
}

// The card looks waiting while it takes no click.
function pausePointer() {
  const card = element('confirm');
  pointerPressedOn = null;
  card.classList.add('waiting');
  clearTimeout(pointerPause);
  pointerPause = setTimeout(() => {
    pointerPause = null;
    card.classList.remove('waiting');
  }, POINTER_PAUSE_MS);
}

// A click with no pointer (detail 0: Enter, Space, assistive technology) has passed the key guard.
function deliberate(event, button) {
  return event.detail === 0 || pointerPressedOn === button;
}

function guardConfirmPointer() {
  document.addEventListener('pointerdown', (event) => {
    pointerPressedOn = pointerPause === null ? event.target : null;
  }, true);
}

// Enter presses a button when it goes down, Space when it comes up.
function guardConfirmKeys() {
  const button = element('confirm-yes');
  const presses = (event) => event.key === 'Enter' || event.key === ' ';
  button.addEventListener('keydown', (event) => {
    if (!presses(event)) return;
    if (!event.repeat) pressedOnConfirm = event.key;
    else if (pressedOnConfirm !== event.key) event.preventDefault();
  });
  button.addEventListener('keyup', (event) => {
    if (!presses(event)) return;
    if (pressedOnConfirm !== event.key) event.preventDefault();
    pressedOnConfirm = null;
  });
  button.addEventListener('blur', () => (pressedOnConfirm = null));
}

function setUpConfirmation() {
  guardConfirmKeys();
  guardConfirmPointer();
  const yes = element('confirm-yes');
  const no = element('confirm-no');
  on(yes, 'click', async (event) => {
    const paired = shownPairing;
    if (paired === null || !deliberate(event, yes)) return;
    shownPairing = null;
    await open(paired.url, pairingTarget(paired));
  });
  no.addEventListener('click', (event) => {
    if (!deliberate(event, no)) return;
    shownPairing = null;
    element('confirm').hidden = true;
  });
}

// Only pairing links need the page: "switch" and the empty text leave the list as it is.
function handlePairing(hash) {
  if (!hash.startsWith('pair?')) return;
  const paired = pairing(hash);
  if (paired === null) showError(INVALID_PAIRING);
  else confirmPairing(paired);
}

// Phones only; the desktop shell answers another platform and the scan button stays hidden.
function setUpScanner(platform) {
  if (platform !== 'ios' && platform !== 'android') return;
  const scan = element('scan');
  const scanner = element('scanner');
  const root = document.documentElement;
  scan.hidden = false;
  on(element('scan-cancel'), 'click', () => invoke('plugin:barcode-scanner|cancel'));
  on(scan, 'click', async () => {
    showError('');
    root.classList.add('scanning');
    scanner.hidden = false;
    try {
      // Windowed: the camera runs behind the see-through page, which keeps its cancel button.
      const answer = await invoke('plugin:barcode-scanner|scan', { windowed: true, formats: ['QR_CODE'] });
      await connect(answer.content);
    } catch (error) {
      // Closing the scanner is no error.
      if (!/cancel/i.test(String(error))) showError(SCAN_FAILED);
    } finally {
      scanner.hidden = true;
      root.classList.remove('scanning');
    }
  });
}

// The standard installation, else the last one, but only when the list still holds it.
function startChoice({ list, last, standard }) {
  return [standard, last].find((url) => url && list.includes(url)) ?? null;
}

async function start() {
  const fragment = takeFragment();
  const [installations, info, pending] = await Promise.all([
    invoke('installations'),
    invoke('app_info'),
    invoke('take_pending_link'),
  ]);
  const hash = pending ?? fragment;
  render(installations);
  setUpScanner(info.platform);
  element('version').textContent = `Version ${info.version}`;
  const choice = startChoice(installations);
  if (hash === '' && choice !== null) {
    location.replace(choice);
    return;
  }
  setUpConfirmation();
  handlePairing(hash);
  on(window, 'hashchange', async () => {
    const next = takeFragment();
    handlePairing((await invoke('take_pending_link')) ?? next);
  });
  on(element('add'), 'submit', (event) => {
    event.preventDefault();
    showError('');
    return connect(element('address').value);
  });
}

on(document, 'DOMContentLoaded', start);
