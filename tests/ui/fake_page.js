// Just enough of a browser page to run the start page's script in Node: the document's
// elements by id, a fake bridge that records the calls, and the page's address.

const DOCUMENT_IDS = ['confirm', 'confirm-title', 'confirm-host', 'confirm-yes', 'confirm-no', 'installations', 'standard-hint',
  'empty', 'scan', 'add', 'address', 'error', 'scanner', 'scan-cancel', 'version'];
const HIDDEN_IDS = ['confirm', 'standard-hint', 'empty', 'scan', 'error', 'scanner'];

class FakeElement {
  constructor(tagName, page, id = '') {
    this.tagName = tagName;
    this.page = page;
    this.id = id;
    this.hidden = false;
    this.textContent = '';
    this.className = '';
    this.value = '';
    this.children = [];
    this.attributes = new Map();
    this.classes = new Set();
    this.classList = {
      add: (name) => this.classes.add(name),
      remove: (name) => this.classes.delete(name),
      contains: (name) => this.classes.has(name),
    };
    this.listeners = [];
  }

  setAttribute(name, value) { this.attributes.set(name, String(value)); }
  getAttribute(name) { return this.attributes.get(name) ?? null; }
  addEventListener(type, listener) { this.listeners.push({ type, listener }); }
  dispatch(type, event = {}) {
    for (const { listener } of this.listeners.filter((entry) => entry.type === type)) listener(event);
  }
  // A click with no pointer, as Enter or Space gives it.
  click() { this.dispatch('click', { detail: 0 }); }
  // The pointer goes down on the element and comes up again there.
  press() { this.page.document.dispatch('pointerdown', { target: this }); }
  release() { this.dispatch('click', { detail: 1 }); }
  focus() {
    const before = this.page.focused;
    this.page.focused = this;
    if (before && before !== this) before.dispatch('blur');
  }
  append(...nodes) { this.children.push(...nodes); }
  replaceChildren(...nodes) { this.children = nodes; }
}

let loads = 0;

// Loads a fresh copy of the page with the given commands' answers (a value, or a function of
// the arguments; a thrown error becomes a rejection) and the given address fragment.
export async function loadPage(answers, fragment = '') {
  const page = { calls: [], replaced: [], focused: null };
  page.invoke = (command, args) => {
    page.calls.push([command, args]);
    if (!(command in answers)) return Promise.reject(new Error(`unknown command ${command}`));
    const answer = answers[command];
    try {
      return Promise.resolve(typeof answer === 'function' ? answer(args) : answer);
    } catch (error) {
      return Promise.reject(error);
    }
  };
  page.elements = Object.fromEntries(DOCUMENT_IDS.map((id) => [id, new FakeElement('div', page, id)]));
  for (const id of HIDDEN_IDS) page.elements[id].hidden = true;
  page.root = new FakeElement('html', page);
  page.document = new FakeElement('#document', page);
  Object.assign(page.document, {
    documentElement: page.root,
    getElementById: (id) => page.elements[id] ?? null,
    createElement: (tagName) => new FakeElement(tagName, page),
  });
  page.window = new FakeElement('#window', page);
  page.window.__HOST__ = { core: { invoke: page.invoke } };
  page.location = {
    pathname: '/index.html',
    hash: fragment === '' ? '' : `#${fragment}`,
    replace: (url) => page.replaced.push(url),
  };
  page.history = {
    state: null,
    replaceState: (state, title, url) => {
      page.location.hash = new URL(url, 'app://localhost/index.html').hash;
    },
  };
  Object.assign(globalThis, { document: page.document, window: page.window, location: page.location,
    history: page.history });
  await import(`../../ui/app.js?load=${++loads}`);
  page.document.dispatch('DOMContentLoaded');
  await settled();
  return page;
}

// The fake bridge answers at once, so every chain of calls ends before the next task.
export function settled() {
  return new Promise((resolve) => setImmediate(resolve));
}

// A later link: the shell stores it as pending and changes the fragment.
export async function arriveLink(page, fragment) {
  page.location.hash = `#${fragment}`;
  page.window.dispatch('hashchange');
  await settled();
}

export function commands(page) {
  return page.calls.map(([command]) => command);
}
