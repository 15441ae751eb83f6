import { test } from 'node:test';
import assert from 'node:assert/strict';
import { arriveLink, commands, loadPage, settled } from './fake_page.js';

const A = 'https://a.morvanti.de';
const B = 'https://b.morvanti.de/kunde';
const CODE = 'ab'.repeat(32);
const PAIR_A = `pair?url=${encodeURIComponent(A)}&code=${CODE}`;
const PAIR_B = `pair?url=${encodeURIComponent(B)}&code=${CODE}`;
const INVALID_ADDRESS = 'Das ist keine gültige Adresse und kein gültiger Link aus vQN.';
const INVALID_PAIRING = 'Der Link zum Verbinden ist ungültig. Erzeuge in vQN einen neuen.';
const SCAN_FAILED = 'Scannen hat nicht geklappt. Erlaube den Kamerazugriff oder füge den Link ein.';

// Answers of a shell with the given installations, one for each command the page calls: the
// list follows the calls that change it, and pending links are taken one by one.
function shell({ list = [], last = null, standard = null, pending = [], platform = 'windows', ...more } = {}) {
  const kept = { list, last, standard };
  return {
    installations: () => ({ ...kept }),
    app_info: { platform, version: '0.1.0' },
    take_pending_link: () => pending.shift() ?? null,
    remember_installation: ({ url }) => url,
    set_standard_installation: ({ url }) => {
      kept.standard = url;
      return null;
    },
    forget_installation: ({ url }) => {
      kept.list = kept.list.filter((item) => item !== url);
      return null;
    },
    ...more,
  };
}

// The commands that change what the shell keeps.
const CHANGES = ['remember_installation', 'set_standard_installation', 'forget_installation'];

// The arguments of each call of one command, in the order of the calls.
function argsOf(page, command) {
  return page.calls.filter(([name]) => name === command).map(([, args]) => args);
}

function rows(page) {
  return page.elements.installations.children.map((item) => item.children);
}

async function submit(page, text) {
  page.elements.address.value = text;
  let prevented = false;
  page.elements.add.dispatch('submit', { preventDefault: () => { prevented = true; } });
  await settled();
  assert.ok(prevented, 'the form must not be sent');
}

test('the start opens the standard, else the last, only without a link and only when listed', async () => {
  const cases = [
    { name: 'standard first', list: [A, B], last: A, standard: B, opens: B },
    { name: 'last without standard', list: [A, B], last: B, opens: B },
    { name: 'standard no longer listed', list: [A], last: A, standard: B, opens: A },
    { name: 'neither listed', list: [A], last: B, standard: `${A}/` },
    { name: 'empty list', list: [] },
    { name: 'pending switch', list: [A], standard: A, pending: ['switch'] },
    { name: 'switch in the fragment', list: [A], standard: A, fragment: 'switch' },
    { name: 'pending pairing', list: [A], standard: A, pending: [PAIR_B], card: true },
    { name: 'invalid pairing', list: [A], standard: A, fragment: 'pair?' },
    { name: 'pending link before fragment', list: [A], standard: A, pending: ['switch'], fragment: PAIR_B },
  ];
  for (const { name, fragment = '', opens, card = false, ...installations } of cases) {
    const page = await loadPage(shell(installations), fragment);
    assert.deepEqual(page.replaced, opens ? [opens] : [], name);
    assert.equal(page.elements.confirm.hidden, !card, name);
    assert.equal(page.location.hash, '', name);
    assert.deepEqual(commands(page).filter((command) => CHANGES.includes(command)), [], name);
    assert.equal(page.elements.version.textContent, 'Version 0.1.0', name);
    assert.equal(rows(page).length, installations.list.length, name);
  }
});

test('a link handed to the page shows the pairing card or the pairing error', async () => {
  const card = await loadPage(shell({ list: [A], standard: A }), PAIR_B);
  assert.equal(card.elements.confirm.hidden, false);
  assert.equal(card.elements['confirm-host'].textContent, 'b.morvanti.de/kunde');
  // The card itself, not "Verbinden": the user's next Enter may be meant for something else.
  assert.equal(card.focused, card.elements['confirm-title']);
  assert.equal(card.elements.error.hidden, true);

  const invalid = await loadPage(shell({ pending: [`pair?url=${encodeURIComponent(A)}&code=${CODE.toUpperCase()}`] }));
  assert.equal(invalid.elements.confirm.hidden, true);
  assert.equal(invalid.elements.error.hidden, false);
  assert.equal(invalid.elements.error.textContent, INVALID_PAIRING);
});

test('the list draws open, star and remove buttons, and the hints follow its length', async () => {
  const page = await loadPage(shell({ list: [A, B], standard: B, pending: ['switch'] }));
  const [[openA, starA, removeA], [, starB, removeB]] = rows(page);
  assert.deepEqual([openA.className, openA.type, openA.textContent], ['item', 'button', 'a.morvanti.de']);
  assert.deepEqual(
    [starA, starB].map((star) => [star.className, star.textContent, star.getAttribute('title'),
      star.getAttribute('aria-pressed'), star.getAttribute('aria-label')]),
    [
      ['btn btn-ghost star', '☆', 'Beim Start öffnen', 'false', 'a.morvanti.de beim Start öffnen'],
      ['btn btn-ghost star active', '★', 'Standard: öffnet beim Start', 'true', 'b.morvanti.de/kunde beim Start öffnen'],
    ]);
  assert.deepEqual([removeB.className, removeB.textContent, removeB.getAttribute('aria-label')],
    ['btn btn-ghost', 'Entfernen', 'b.morvanti.de/kunde entfernen']);
  assert.equal(page.elements.empty.hidden, true);
  assert.equal(page.elements['standard-hint'].hidden, false);

  openA.click();
  await settled();
  assert.deepEqual(argsOf(page, 'remember_installation'), [{ url: A }]);
  assert.deepEqual(page.replaced, [A]);

  // Each click changes the shell's list, and the page then shows the list the shell has.
  const clicks = [
    ['star of another', ([[, star]]) => star, 'set_standard_installation', { url: A },
      [['a.morvanti.de', '★'], ['b.morvanti.de/kunde', '☆']]],
    ['star of the standard', ([, [, star]]) => star, 'set_standard_installation', { url: null },
      [['a.morvanti.de', '☆'], ['b.morvanti.de/kunde', '☆']]],
    ['remove', ([[, , remove]]) => remove, 'forget_installation', { url: A }, [['b.morvanti.de/kunde', '★']]],
  ];
  for (const [name, target, command, args, drawn] of clicks) {
    const clicked = await loadPage(shell({ list: [A, B], standard: B, pending: ['switch'] }));
    target(rows(clicked)).click();
    await settled();
    assert.deepEqual(argsOf(clicked, command), [args], name);
    assert.deepEqual(rows(clicked).map(([open, star]) => [open.textContent, star.textContent]), drawn, name);
    assert.deepEqual(clicked.replaced, [], name);
  }

  const single = await loadPage(shell({ list: [A], pending: ['switch'] }));
  assert.equal(single.elements.empty.hidden, true);
  assert.equal(single.elements['standard-hint'].hidden, true);
  const none = await loadPage(shell());
  assert.equal(none.elements.empty.hidden, false);
});

test('a failed star call leaves the list as drawn', async () => {
  const page = await loadPage(shell({
    list: [A], pending: ['switch'], set_standard_installation: () => { throw new Error('refused'); },
  }));
  const before = page.elements.installations.children;
  rows(page)[0][1].click();
  await settled();
  assert.deepEqual(argsOf(page, 'set_standard_installation'), [{ url: A }]);
  assert.equal(page.elements.installations.children, before);
  assert.equal(page.elements.error.hidden, true);
});

// A key event as the browser hands it to "Verbinden"; `prevented` tells whether the page stopped it.
function key(type, keyName, repeat = false) {
  const event = { type, key: keyName, repeat, prevented: false };
  event.preventDefault = () => { event.prevented = true; };
  return event;
}

test('only a fresh press on "Verbinden" may confirm: a key held since before the card may not', async () => {
  const page = await loadPage(shell({ pending: [PAIR_A] }));
  const yes = page.elements['confirm-yes'];
  const send = (event) => { yes.dispatch(event.type, event); return event.prevented; };
  yes.focus();

  // Held since before: its repeats and its release reach the button, its first press did not.
  assert.equal(send(key('keydown', 'Enter', true)), true);
  assert.equal(send(key('keyup', 'Enter')), true);
  assert.equal(send(key('keyup', ' ')), true);

  // Pressed on the button: Enter (on its press) and Space (on its release) go through.
  assert.equal(send(key('keydown', 'Enter')), false);
  assert.equal(send(key('keydown', 'Enter', true)), false);
  assert.equal(send(key('keyup', 'Enter')), false);
  assert.equal(send(key('keydown', ' ')), false);
  assert.equal(send(key('keydown', 'Shift')), false);
  assert.equal(send(key('keyup', ' ')), false);

  // A new card, or the focus moving away, forgets a press that began before.
  assert.equal(send(key('keydown', ' ')), false);
  await arriveLink(page, PAIR_B);
  assert.equal(page.focused, page.elements['confirm-title']);
  assert.equal(send(key('keyup', ' ')), true);
});

test('a pointer confirms nothing for a moment after a pairing appears, nor with a press from before it', async (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const PAIRED_A = [`${A}/app/pair#${CODE}`];
  const PAIRED_B = [`${B}/app/pair#${CODE}`];
  // [what the user does, the steps, what opens, whether the card still shows]
  const cases = [
    ['click in the pause', ['click yes'], [], true],
    ['press in the pause, let up after it', ['press yes', 'wait', 'release yes'], [], true],
    ['click after the pause', ['wait', 'click yes'], PAIRED_A, true],
    ['press, then another pairing appears', ['wait', 'press yes', 'link B', 'wait', 'release yes'], [], true],
    ['click just after another pairing appears', ['wait', 'link B', 'click yes'], [], true],
    ['click after its pause', ['wait', 'link B', 'wait', 'click yes'], PAIRED_B, true],
    ['Abbrechen in the pause', ['click no'], [], true],
    ['Abbrechen after the pause', ['wait', 'click no'], [], false],
  ];
  for (const [name, steps, opened, shown] of cases) {
    const page = await loadPage(shell({ pending: [PAIR_A, PAIR_B] }));
    const card = page.elements.confirm;
    const buttons = { yes: page.elements['confirm-yes'], no: page.elements['confirm-no'] };
    for (const step of steps) {
      const [action, target] = step.split(' ');
      if (action === 'wait') {
        assert.ok(card.classList.contains('waiting'), `${name}: the card looks waiting`);
        t.mock.timers.tick(500);
        assert.ok(!card.classList.contains('waiting'), `${name}: the card takes clicks`);
      } else if (action === 'link') {
        await arriveLink(page, 'pair?ignored');
      } else {
        if (action !== 'release') buttons[target].press();
        if (action !== 'press') buttons[target].release();
      }
      await settled();
    }
    assert.deepEqual(page.replaced, opened, name);
    assert.equal(card.hidden, !shown, name);
  }
});

test('the card shows the latest pairing, opens it once, and drops it on Abbrechen', async () => {
  const confirmed = await loadPage(shell({ pending: [PAIR_A, PAIR_B] }));
  await arriveLink(confirmed, 'pair?ignored');
  assert.equal(confirmed.elements['confirm-host'].textContent, 'b.morvanti.de/kunde');
  confirmed.elements['confirm-yes'].click();
  confirmed.elements['confirm-yes'].click();
  await settled();
  assert.deepEqual(argsOf(confirmed, 'remember_installation'), [{ url: B }]);
  assert.deepEqual(confirmed.replaced, [`${B}/app/pair#${CODE}`]);

  const cancelled = await loadPage(shell({ pending: [PAIR_A] }));
  cancelled.elements['confirm-no'].click();
  cancelled.elements['confirm-yes'].click();
  await settled();
  assert.equal(cancelled.elements.confirm.hidden, true);
  assert.deepEqual(cancelled.replaced, []);
  assert.deepEqual(argsOf(cancelled, 'remember_installation'), []);
});

test('a later link is taken from the shell, else from the fragment, which is then dropped', async () => {
  const page = await loadPage(shell({ pending: ['switch'] }));
  await arriveLink(page, PAIR_A);
  assert.equal(page.elements['confirm-host'].textContent, 'a.morvanti.de');
  assert.equal(page.location.hash, '');

  const switched = await loadPage(shell({ list: [A], pending: ['switch', 'switch'] }));
  await arriveLink(switched, PAIR_A);
  assert.equal(switched.elements.confirm.hidden, true);
  assert.deepEqual(switched.replaced, []);
});

test('typed input opens an address or a pairing link at once, or shows the address error', async () => {
  const cases = [
    [`  vqn.morvanti.de/  `, A.replace('a.', 'vqn.'), A.replace('a.', 'vqn.')],
    [`vqn://${PAIR_B}`, B, `${B}/app/pair#${CODE}`],
    [PAIR_B, B, `${B}/app/pair#${CODE}`],
    ['pair?kein-link', 'https://pair', 'https://pair'],
    ['vqn://switch', null],
    ['javascript:alert(1)', null],
    ['', null],
  ];
  for (const [input, remembered, opened] of cases) {
    const page = await loadPage(shell({ pending: ['switch'] }));
    page.elements.error.textContent = 'alt';
    page.elements.error.hidden = false;
    await submit(page, input);
    assert.deepEqual(argsOf(page, 'remember_installation'), remembered ? [{ url: remembered }] : [], input);
    assert.deepEqual(page.replaced, remembered ? [opened] : [], input);
    assert.equal(page.elements.error.textContent, remembered ? '' : INVALID_ADDRESS, input);
    assert.equal(page.elements.error.hidden, Boolean(remembered), input);
  }
});

test('the page opens after remember_installation whatever it answers, and stays when it fails', async () => {
  const unanswered = await loadPage(shell({ pending: ['switch'], remember_installation: null }));
  await submit(unanswered, A);
  assert.deepEqual(unanswered.replaced, [A]);

  const failing = await loadPage(shell({
    pending: ['switch'], remember_installation: () => { throw new Error('no store'); },
  }));
  await submit(failing, A);
  assert.deepEqual(failing.replaced, []);
  assert.equal(failing.elements.error.hidden, true);
});

test('the scanner runs only on phones and reports failures except a cancelled scan', async () => {
  const desktop = await loadPage(shell({ pending: ['switch'] }));
  assert.equal(desktop.elements.scan.hidden, true);

  const cases = [
    ['scanned address', () => ({ content: A }), '', [A]],
    ['scanned text', () => ({ content: 'vqn://switch' }), INVALID_ADDRESS, []],
    ['closed by the user', () => { throw new Error('Scan Cancelled'); }, '', []],
    ['no camera', () => { throw new Error('permission denied'); }, SCAN_FAILED, []],
    ['failed remember', () => ({ content: A }), SCAN_FAILED, [], () => { throw new Error('x'); }],
  ];
  for (const [name, scan, error, replaced, remember = ({ url }) => url] of cases) {
    const page = await loadPage(shell({
      pending: ['switch'], platform: 'android', 'plugin:barcode-scanner|scan': scan, remember_installation: remember,
    }));
    assert.equal(page.elements.scan.hidden, false, name);
    page.elements.error.textContent = 'alt';
    page.elements.scan.click();
    assert.equal(page.elements.scanner.hidden, false, name);
    assert.ok(page.root.classes.has('scanning'), name);
    await settled();
    assert.deepEqual(argsOf(page, 'plugin:barcode-scanner|scan'), [{ windowed: true, formats: ['QR_CODE'] }], name);
    assert.equal(page.elements.error.textContent, error, name);
    assert.deepEqual(page.replaced, replaced, name);
    assert.equal(page.elements.scanner.hidden, true, name);
    assert.ok(!page.root.classes.has('scanning'), name);
  }

  const cancelling = await loadPage(shell({ pending: ['switch'], platform: 'ios' }));
  cancelling.elements['scan-cancel'].click();
  await settled();
  assert.deepEqual(argsOf(cancelling, 'plugin:barcode-scanner|cancel'), [{}]);
});
