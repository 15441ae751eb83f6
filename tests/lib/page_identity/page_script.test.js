// Runs src/lib/page_identity/page_script.js against a small stand-in of a page: the parts of
// window and document that the script touches, recorded for inspection.
"use strict";

const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const test = require("node:test");
const vm = require("node:vm");

const script = fs.readFileSync(path.join(__dirname, "../../../src/lib/page_identity/page_script.js"), "utf8");

class FakeElement {
  constructor(tag, namespace = null) {
    this.tag = tag;
    this.namespace = namespace;
    this.attributes = {};
    this.children = [];
    this.listeners = [];
    this.styles = {};
    this.style = { setProperty: (name, value) => (this.styles[name] = value) };
  }
  setAttribute(name, value) {
    this.attributes[name] = value;
  }
  appendChild(child) {
    this.children.push(child);
    return child;
  }
  addEventListener(type, listener, capture) {
    this.listeners.push({ type, listener, capture });
  }
  closest() {
    return this.link ?? null;
  }
}

class FakeStyleSheet {
  replaceSync(text) {
    this.text = text;
  }
}

// A page of an installation: `selectors` answers querySelector and getElementById.
function makePage({ app, href = "http://a.example/x", top = null, historyLength = 1, selectors = {} } = {}) {
  const existingSheet = new FakeStyleSheet();
  const page = {
    cookies: [],
    events: [],
    assigned: [],
    backs: 0,
    existingSheet,
  };
  const document = {
    body: new FakeElement("body"),
    adoptedStyleSheets: [existingSheet],
    listeners: [],
    set cookie(text) {
      page.cookies.push(text);
    },
    addEventListener(type, listener, capture) {
      this.listeners.push({ type, listener, capture });
    },
    getElementById: (id) => selectors["#" + id] ?? null,
    querySelector: (selector) => selectors[selector] ?? null,
    createElement: (tag) => new FakeElement(tag),
    createElementNS: (namespace, tag) => new FakeElement(tag, namespace),
  };
  const originalOpen = () => "original";
  const window = {
    __VQN_APP__: app,
    document,
    location: {
      href,
      protocol: new URL(href).protocol,
      assign: (address) => page.assigned.push(address),
    },
    history: { length: historyLength, back: () => page.backs++ },
    open: originalOpen,
    dispatchEvent: (event) => page.events.push(event),
    Event: class {
      constructor(type, options) {
        this.type = type;
        this.options = options;
      }
    },
    CSSStyleSheet: FakeStyleSheet,
    Element: FakeElement,
    URL,
  };
  window.window = window;
  window.top = top ?? window;
  vm.createContext(window);
  page.window = window;
  page.document = document;
  page.originalOpen = originalOpen;
  page.run = () => vm.runInContext(script, window);
  return page;
}

const windowsApp = { platform: "windows", version: "0.1.0" };
const androidApp = { platform: "android", version: "0.1.0" };

test("writes the cookie and announces itself once per document", () => {
  const page = makePage({ app: windowsApp });
  page.run();
  page.run();
  assert.deepEqual(page.cookies, ["vqn_app=windows%2F0.1.0; path=/; max-age=31536000; SameSite=Lax"]);
  assert.deepEqual(
    page.events.map((event) => [event.type, event.options]),
    [["vqn-app-ready", undefined]]
  );
  assert.equal(page.window.__vqnAppReady, true);
});

test("marks the cookie secure on https pages", () => {
  const page = makePage({ app: windowsApp, href: "https://a.example/x" });
  page.run();
  assert.deepEqual(page.cookies, ["vqn_app=windows%2F0.1.0; path=/; max-age=31536000; SameSite=Lax; Secure"]);
});

test("does nothing without the app info or inside a frame", () => {
  for (const page of [makePage({ app: undefined }), makePage({ app: windowsApp, top: {} })]) {
    page.run();
    assert.deepEqual([page.cookies, page.events, page.window.__vqnAppReady], [[], [], undefined]);
  }
});

test("adds nothing to the page on windows", () => {
  const page = makePage({ app: windowsApp, historyLength: 3 });
  page.run();
  assert.deepEqual(page.document.adoptedStyleSheets, [page.existingSheet]);
  assert.deepEqual(page.document.listeners, []);
  assert.equal(page.window.open, page.originalOpen);
  assert.deepEqual(page.document.body.children, []);
});

function buttons(page) {
  return page.document.body.children.map((link) => ({
    id: link.id,
    href: link.href,
    title: link.title,
    label: link.attributes["aria-label"],
    left: link.styles.left,
    icon: link.children[0].children.map((path) => path.attributes.d),
  }));
}

const back = {
  id: "vqn-app-back",
  href: "#",
  title: "Zurück",
  label: "Zurück",
  left: "calc(12px + env(safe-area-inset-left))",
  icon: ["M15 6l-6 6l6 6"],
};
const switchAt = (left) => ({
  id: "vqn-app-switch",
  href: "vqn://switch",
  title: "Installation wechseln",
  label: "Installation wechseln",
  left: `calc(${left}px + env(safe-area-inset-left))`,
  icon: ["M7 10h14l-4 -4", "M17 14h-14l4 4"],
});

test("on phones adds the safe-area sheet, both buttons and the sheet that hides them", () => {
  const page = makePage({ app: androidApp, historyLength: 2 });
  page.run();

  const sheets = page.document.adoptedStyleSheets;
  assert.equal(sheets.length, 3);
  assert.equal(sheets[0], page.existingSheet);
  assert.equal(
    sheets[1].text,
    ".vqn-shell-sidebar { padding-top: env(safe-area-inset-top); }\n" +
      "body:not(:has(.vqn-shell)) { padding: env(safe-area-inset-top) env(safe-area-inset-right) " +
      "env(safe-area-inset-bottom) env(safe-area-inset-left); }"
  );
  assert.equal(
    sheets[2].text,
    "body.vqn-shell-sheet-open :is(#vqn-app-back, #vqn-app-switch) { display: none !important; }"
  );

  assert.deepEqual(buttons(page), [back, switchAt(60)]);
  // What keeps the buttons usable on the page; colours and shadow are looks.
  for (const link of page.document.body.children) {
    assert.equal(link.styles.position, "fixed", link.id);
    assert.equal(link.styles.bottom, "calc(12px + env(safe-area-inset-bottom))", `${link.id} clears the home bar`);
    assert.ok(Number(link.styles["z-index"]) >= 1030, `${link.id} not below the installation's fixed bars`);
    assert.deepEqual([link.styles.width, link.styles.height], ["40px", "40px"], `${link.id} fits a finger`);
    const svg = link.children[0];
    assert.equal(svg.namespace, "http://www.w3.org/2000/svg", link.id);
    assert.equal(svg.attributes.viewBox, "0 0 24 24", `${link.id}: the paths are drawn for this box`);
    assert.equal(svg.attributes.stroke, "currentColor", `${link.id}: the icon takes the button's colour`);
    assert.equal(svg.attributes["aria-hidden"], "true", `${link.id}: the link's label speaks for it`);
  }

  const [backLink] = page.document.body.children;
  let prevented = false;
  backLink.listeners[0].listener({ preventDefault: () => (prevented = true) });
  assert.deepEqual([prevented, page.backs], [true, 1]);
});

test("on phones places only the switch button when there is no way back", () => {
  const shell = new FakeElement("div");
  for (const page of [
    makePage({ app: androidApp, historyLength: 1 }),
    makePage({ app: { platform: "ios", version: "0.1.0" }, historyLength: 5, selectors: { ".vqn-shell": shell } }),
  ]) {
    page.run();
    assert.deepEqual(buttons(page), [switchAt(12)]);
  }
});

test("on phones adds no buttons where the page has its own", () => {
  const element = new FakeElement("div");
  const pages = [
    makePage({ app: androidApp, historyLength: 2, selectors: { "#vqn-app-switch": element } }),
    makePage({
      app: androidApp,
      historyLength: 2,
      selectors: { ".vqn-shell": element, '[data-vqn="app-installations"]': element },
    }),
  ];
  for (const page of pages) {
    page.run();
    assert.deepEqual(page.document.body.children, []);
    assert.equal(page.document.adoptedStyleSheets.length, 2, "the safe-area sheet only");
    assert.equal(page.document.listeners.length, 1);
    assert.notEqual(page.window.open, page.originalOpen);
  }
});

test("on phones keeps new-tab links and window.open in the same window", () => {
  const page = makePage({ app: androidApp, href: "https://a.example/app/page" });
  page.run();

  const [{ type, listener, capture }] = page.document.listeners;
  assert.deepEqual([type, capture], ["click", true]);
  const click = (link, defaultPrevented = false) => {
    const target = new FakeElement("span");
    target.link = link;
    const event = { target, defaultPrevented, preventDefault: () => (event.defaultPrevented = true) };
    listener(event);
    return event.defaultPrevented;
  };
  assert.equal(click({ href: "https://b.example/doc" }), true);
  assert.equal(click({ href: "" }), false);
  assert.equal(click(null), false);
  assert.equal(click({ href: "https://c.example/" }, true), true);
  assert.deepEqual(page.assigned, ["https://b.example/doc"]);

  assert.equal(page.window.open("../other?x=1"), null);
  assert.equal(page.window.open(""), null);
  assert.equal(page.window.open("http://[broken"), null);
  assert.deepEqual(page.assigned, ["https://b.example/doc", "https://a.example/other?x=1"]);
});
