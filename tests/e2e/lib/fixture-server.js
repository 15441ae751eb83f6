'use strict';
// A fixture installation server on 127.0.0.1: small pages, a tenant hand-over, a pairing page,
// links of every kind the shell handles, downloads; it records every request it receives.
const http = require('node:http');
const { waitFor } = require('./wait');

const PDF = '%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\ntrailer << /Root 1 0 R >>\n%%EOF\n';

function page(title, body = '') {
  return `<!doctype html>
<html><head><meta charset="utf-8"><title>${title}</title></head>
<body><h1 id="page">${title}</h1>
${body}
</body></html>
`;
}

const LINKS = `
<a id="plain" href="/app/page2">plain</a>
<a id="blank" href="/app/page2" target="_blank">blank</a>
<a id="named-target" href="/app/page2" target="other">named target</a>
<a id="mailto" href="mailto:someone@example.com">mail</a>
<a id="tel" href="tel:+4930123456">phone</a>
<a id="switch" href="vqn://switch">switch</a>
<a id="handover" href="/tenant/handover">hand-over</a>
<a id="download" href="/files/report.pdf">download</a>
<a id="folder-download" href="/files/">folder download</a>
<button id="open-page2" onclick="window.open('/app/page2')">open page 2</button>
<button id="open-query" onclick="window.open(new URLSearchParams(location.search).get('open'))">open ?open=</button>
`;

// The fragment is shown by script, since it never reaches the server.
const PAIR = `<p id="fragment"></p>
<script>document.getElementById('fragment').textContent = location.hash;</script>`;

const BUILT_IN = {
  '/': page('Fixture root'),
  '/app': page('Fixture app', '<a id="page2" href="/app/page2">page 2</a>'),
  '/app/page2': page('Fixture app page 2'),
  '/app/pair': page('Fixture pairing', PAIR),
  '/app/links': page('Fixture links', LINKS),
  '/app/frame': page('Fixture frame', '<iframe id="frame" src="/app/page2"></iframe>'),
  '/tenant/handover': page('Fixture hand-over'),
  '/other/tenant/handover': page('Fixture other hand-over'),
};

function parseCookies(header) {
  const cookies = {};
  for (const part of (header ?? '').split(';')) {
    const index = part.indexOf('=');
    if (index > 0) cookies[part.slice(0, index).trim()] = part.slice(index + 1).trim();
  }
  return cookies;
}

class FixtureServer {
  constructor() {
    this.requests = [];
    this.routes = new Map();
    this.server = http.createServer((req, res) => this.#handle(req, res));
  }

  static async start() {
    const fixture = new FixtureServer();
    await new Promise((resolve, reject) => {
      fixture.server.once('error', reject);
      fixture.server.listen(0, '127.0.0.1', resolve);
    });
    fixture.port = fixture.server.address().port;
    fixture.origin = `http://127.0.0.1:${fixture.port}`;
    return fixture;
  }

  url(path = '/') {
    return this.origin + path;
  }

  // Serves `html` at `path` (query ignored), in place of any built-in page there.
  page(path, html) {
    this.route(path, (req, res) => this.#send(res, 200, { 'content-type': 'text/html; charset=utf-8' }, html));
  }

  // Lets `handler(req, res)` answer requests for `path` (query ignored).
  route(path, handler) {
    this.routes.set(path, handler);
  }

  requestsFor(path) {
    return this.requests.filter((request) => request.path === path);
  }

  waitForRequest(path, { timeout = 10_000 } = {}) {
    return waitFor(() => this.requestsFor(path)[0], { timeout, message: `a request for ${path} at ${this.origin}` });
  }

  close() {
    this.server.closeAllConnections();
    return new Promise((resolve) => this.server.close(() => resolve()));
  }

  #handle(req, res) {
    const url = new URL(req.url, this.origin);
    this.requests.push({
      method: req.method,
      path: url.pathname,
      query: Object.fromEntries(url.searchParams),
      headers: req.headers,
      cookies: parseCookies(req.headers.cookie),
    });
    const route = this.routes.get(url.pathname);
    if (route) return route(req, res);
    if (url.pathname === '/files/report.pdf') {
      return this.#send(res, 200, { 'content-type': 'application/pdf', 'content-disposition': 'attachment; filename="report.pdf"' }, PDF);
    }
    if (url.pathname === '/files/') {
      return this.#send(res, 200, { 'content-type': 'application/octet-stream', 'content-disposition': 'attachment' }, 'folder download\n');
    }
    const html = BUILT_IN[url.pathname];
    if (html !== undefined) return this.#send(res, 200, { 'content-type': 'text/html; charset=utf-8' }, html);
    return this.#send(res, 404, { 'content-type': 'text/html; charset=utf-8' }, page('Not found'));
  }

  #send(res, status, headers, body) {
    res.writeHead(status, { 'cache-control': 'no-store', 'content-length': Buffer.byteLength(body), ...headers });
    res.end(body);
  }
}

module.exports = { FixtureServer, page };
