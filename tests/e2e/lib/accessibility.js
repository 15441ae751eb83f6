'use strict';
// What a screen reader sees of the program's windows, dialogs, menus and pages: an accessibility bus
// (AT-SPI) of the test's own, read and acted on over D-Bus with gdbus.
const path = require('node:path');
const { startHelper } = require('./helper-process');
const { runTool, tool } = require('./tool');

const REGISTRY = { bus: 'org.a11y.atspi.Registry', path: '/org/a11y/atspi/accessible/root' };
const ACCESSIBLE = 'org.a11y.atspi.Accessible';
// The page's objects, which the web process publishes, answer GetRoleName with an empty text; their
// role numbers (AtspiRole) name them.
const PAGE_ROLES = { 31: 'list', 32: 'list item', 39: 'panel', 43: 'push button', 62: 'toggle button', 83: 'heading', 95: 'document web', 110: 'landmark' };

// What the program's environment needs so that GTK publishes its widgets on that bus; hermetic
// homes switch it off by default.
const ACCESSIBLE_PROGRAM_ENV = { NO_AT_BRIDGE: undefined, GTK_A11Y: undefined };

const ESCAPES = { n: '\n', t: '\t', r: '\r', a: '\x07', b: '\b', f: '\f', v: '\v' };

// The first string literal of a value that gdbus prints in GVariant text form, unescaped.
function firstString(text) {
  const start = text.search(/['"]/);
  if (start < 0) throw new Error(`no string in ${text}`);
  const quote = text[start];
  let value = '';
  for (let i = start + 1; i < text.length; i++) {
    const c = text[i];
    if (c === quote) return value;
    if (c !== '\\') {
      value += c;
      continue;
    }
    const escaped = text[++i];
    if (escaped === 'u' || escaped === 'U') {
      const digits = escaped === 'u' ? 4 : 8;
      value += String.fromCodePoint(parseInt(text.slice(i + 1, i + 1 + digits), 16));
      i += digits;
    } else {
      value += ESCAPES[escaped] ?? escaped;
    }
  }
  throw new Error(`unterminated string in ${text}`);
}

class AccessibilityBus {
  constructor(address) {
    this.address = address;
  }

  #call(node, method, args = []) {
    return tool('gdbus', ['call', '--address', this.address, '--dest', node.bus, '--object-path', node.path, '--method', method, ...args]);
  }

  async #children(node) {
    // gdbus writes the type of the first element only: (':1.0', objectpath '/…'), (':1.0', '/…').
    const references = (text) => [...text.matchAll(/\('([^']*)', (?:objectpath )?'([^']*)'\)/g)].map(([, bus, objectPath]) => ({ bus, path: objectPath }));
    const children = references(await this.#call(node, `${ACCESSIBLE}.GetChildren`));
    if (children.length > 0) return children;
    // The web view holds the page's objects of another process: it counts them, and hands them out
    // one by one only.
    const count = Number(/<(\d+)>/.exec(await this.#call(node, 'org.freedesktop.DBus.Properties.Get', [ACCESSIBLE, 'ChildCount']))[1]);
    const embedded = [];
    for (let index = 0; index < count; index++) {
      embedded.push(...references(await this.#call(node, `${ACCESSIBLE}.GetChildAtIndex`, [String(index)])));
    }
    return embedded;
  }

  async #name(node) {
    return firstString(await this.#call(node, 'org.freedesktop.DBus.Properties.Get', [ACCESSIBLE, 'Name']));
  }

  async #role(node) {
    const name = firstString(await this.#call(node, `${ACCESSIBLE}.GetRoleName`));
    if (name !== '') return name;
    const number = Number(/uint32 (\d+)/.exec(await this.#call(node, `${ACCESSIBLE}.GetRole`))[1]);
    return PAGE_ROLES[number] ?? `role ${number}`;
  }

  // The non-empty names inside `node`, depth first: a label's text, a button's label.
  async #texts(node) {
    const texts = [];
    for (const child of await this.#children(node)) {
      const name = await this.#name(child);
      if (name !== '') texts.push(name);
      texts.push(...(await this.#texts(child)));
    }
    return texts;
  }

  // The menu item named `name` in the menu bars and open menus of every program's windows.
  async #menuItem(name) {
    const find = async (node) => {
      for (const child of await this.#children(node)) {
        const role = await this.#role(child);
        if (role === 'menu item' && (await this.#name(child)) === name) return child;
        if (['window', 'frame', 'filler', 'panel', 'menu bar', 'menu'].includes(role)) {
          const found = await find(child);
          if (found) return found;
        }
      }
      return null;
    };
    for (const program of await this.#children(REGISTRY)) {
      const item = await find(program);
      if (item) return item;
    }
    throw new Error(`no menu item ${name}`);
  }

  // The accelerator that the menu item named `name` shows, as GTK writes it ("<Control>equal");
  // null when it has none.
  async menuItemAccelerator(name) {
    // Mnemonic, its full path and the accelerator, separated by ";".
    const binding = firstString(await this.#call(await this.#menuItem(name), 'org.a11y.atspi.Action.GetKeyBinding', ['0']));
    return binding.split(';')[2] || null;
  }

  // Chooses the menu item named `name` of an open menu, as a screen reader's user does.
  async chooseMenuItem(name) {
    await this.#call(await this.#menuItem(name), 'org.a11y.atspi.Action.DoAction', ['0']);
  }

  // Every object of every program, with the pages in its windows, as {role, name, children}.
  async tree(node = REGISTRY) {
    const children = [];
    for (const child of await this.#children(node)) {
      const role = await this.#role(child);
      // The menus hold nothing of the pages and much to read.
      children.push(role === 'menu bar' ? { role, name: '', children: [] } : { role, name: await this.#name(child), children: (await this.tree(child)).children });
    }
    return { role: await this.#role(node), name: await this.#name(node), children };
  }

  // The texts of every message dialog open in any program on the bus, one list per dialog.
  async messageDialogs() {
    const dialogs = [];
    for (const program of await this.#children(REGISTRY)) {
      for (const window of await this.#children(program)) {
        if ((await this.#role(window)) === 'alert') dialogs.push(await this.#texts(window));
      }
    }
    return dialogs;
  }
}

// Starts the accessibility bus launcher on the test's session bus, with its sockets in a folder
// of its own. Resolves to {bus, close}.
async function startAccessibilityBus() {
  const { value, close } = await startHelper({
    label: 'at-spi',
    command: '/usr/libexec/at-spi-bus-launcher',
    args: ['--launch-immediately', '--a11y=1'],
    env: (home) => ({
      ...process.env,
      HOME: home,
      XDG_RUNTIME_DIR: home,
      XDG_CACHE_HOME: path.join(home, '.cache'),
      XDG_CONFIG_HOME: path.join(home, '.config'),
      GSETTINGS_BACKEND: 'memory',
    }),
    ready: async () => {
      const answer = await runTool('gdbus', ['call', '--session', '--dest', 'org.a11y.Bus', '--object-path', '/org/a11y/bus', '--method', 'org.a11y.Bus.GetAddress']);
      return answer.code === 0 && firstString(answer.stdout);
    },
  });
  return { bus: new AccessibilityBus(value), close };
}

module.exports = { startAccessibilityBus, ACCESSIBLE_PROGRAM_ENV };
