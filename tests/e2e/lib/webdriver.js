'use strict';
// A minimal W3C WebDriver client over fetch: only the commands the end-to-end tests use.

const ELEMENT_KEY = 'element-6066-11e4-a52e-4f735466cecf';
const REQUEST_TIMEOUT_MS = 30_000;

class WebDriverError extends Error {
  constructor(command, status, error, message) {
    super(`WebDriver ${command} failed (HTTP ${status}${error ? `, ${error}` : ''}): ${message}`);
    this.name = 'WebDriverError';
    this.status = status;
    this.error = error;
  }
}

async function request(baseUrl, method, path, body, timeoutMs = REQUEST_TIMEOUT_MS) {
  const command = `${method} ${path}`;
  let response;
  try {
    response = await fetch(baseUrl + path, {
      method,
      headers: body === undefined ? {} : { 'content-type': 'application/json; charset=utf-8' },
      body: body === undefined ? undefined : JSON.stringify(body),
      signal: AbortSignal.timeout(timeoutMs),
    });
  } catch (cause) {
    throw new WebDriverError(command, 0, cause.name, cause.message);
  }
  const text = await response.text();
  let payload;
  try {
    payload = JSON.parse(text);
  } catch {
    throw new WebDriverError(command, response.status, 'invalid response', text.slice(0, 500));
  }
  const value = payload?.value;
  if (!response.ok) throw new WebDriverError(command, response.status, value?.error, value?.message ?? text.slice(0, 500));
  return value;
}

class Element {
  constructor(session, id) {
    this.session = session;
    this.id = id;
  }

  toJSON() {
    return { [ELEMENT_KEY]: this.id };
  }

  #path(suffix) {
    return `/element/${encodeURIComponent(this.id)}${suffix}`;
  }

  click() {
    return this.session.command('POST', this.#path('/click'), {});
  }

  sendKeys(text) {
    return this.session.command('POST', this.#path('/value'), { text });
  }

  clear() {
    return this.session.command('POST', this.#path('/clear'), {});
  }

  text() {
    return this.session.command('GET', this.#path('/text'));
  }

  attribute(name) {
    return this.session.command('GET', this.#path(`/attribute/${encodeURIComponent(name)}`));
  }

  property(name) {
    return this.session.command('GET', this.#path(`/property/${encodeURIComponent(name)}`));
  }
}

class Session {
  constructor(baseUrl, id, capabilities) {
    this.baseUrl = baseUrl;
    this.id = id;
    this.capabilities = capabilities;
    this.scriptTimeoutMs = capabilities?.timeouts?.script ?? 30_000;
  }

  // `timeouts` (script, pageLoad, implicit; in ms) apply to the whole session.
  static async create(baseUrl, alwaysMatch, timeoutMs = REQUEST_TIMEOUT_MS) {
    const value = await request(baseUrl, 'POST', '/session', { capabilities: { alwaysMatch } }, timeoutMs);
    return new Session(baseUrl, value.sessionId, value.capabilities);
  }

  command(method, path, body, timeoutMs) {
    return request(this.baseUrl, method, `/session/${this.id}${path}`, body, timeoutMs);
  }

  delete(timeoutMs) {
    return request(this.baseUrl, 'DELETE', `/session/${this.id}`, undefined, timeoutMs);
  }

  async setTimeouts(timeouts) {
    await this.command('POST', '/timeouts', timeouts);
    if (timeouts.script !== undefined) this.scriptTimeoutMs = timeouts.script;
  }

  navigate(url) {
    return this.command('POST', '/url', { url });
  }

  url() {
    return this.command('GET', '/url');
  }

  title() {
    return this.command('GET', '/title');
  }

  // `script` is a function body; it sees its arguments as `arguments`.
  async execute(script, args = []) {
    return this.#wrapElements(await this.command('POST', '/execute/sync', { script, args }));
  }

  // The script ends by calling its last argument with the result.
  async executeAsync(script, args = []) {
    const value = await this.command('POST', '/execute/async', { script, args }, this.scriptTimeoutMs + REQUEST_TIMEOUT_MS);
    return this.#wrapElements(value);
  }

  async findElement(css) {
    const value = await this.command('POST', '/element', { using: 'css selector', value: css });
    return new Element(this, value[ELEMENT_KEY]);
  }

  async findElements(css) {
    const values = await this.command('POST', '/elements', { using: 'css selector', value: css });
    return values.map((value) => new Element(this, value[ELEMENT_KEY]));
  }

  windowHandle() {
    return this.command('GET', '/window');
  }

  windowHandles() {
    return this.command('GET', '/window/handles');
  }

  switchToWindow(handle) {
    return this.command('POST', '/window', { handle });
  }

  // Later commands act inside the frame `element`, or in the top document with null.
  switchToFrame(element) {
    return this.command('POST', '/frame', { id: element });
  }

  // A PNG image of the current browsing context.
  async screenshot() {
    return Buffer.from(await this.command('GET', '/screenshot'), 'base64');
  }

  #wrapElements(value) {
    if (Array.isArray(value)) return value.map((item) => this.#wrapElements(item));
    if (value && typeof value === 'object') {
      if (typeof value[ELEMENT_KEY] === 'string') return new Element(this, value[ELEMENT_KEY]);
      return Object.fromEntries(Object.entries(value).map(([key, item]) => [key, this.#wrapElements(item)]));
    }
    return value;
  }
}

module.exports = { Session, Element, WebDriverError };
