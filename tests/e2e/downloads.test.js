'use strict';
// Downloads started by a page land in the private Downloads folder under a free name, and only
// those that finish are handed to the default handler.
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { startApp } = require('./lib/app');
const { FixtureServer, page } = require('./lib/fixture-server');

let server;
let app;

before(async () => {
  server = await FixtureServer.start();
  server.page('/downloads', page('Downloads'));
  app = await startApp();
  await app.session.navigate(server.url('/downloads'));
});

after(async () => {
  await app?.close();
  await server?.close();
});

// Answers with `body` as an attachment, writing the head as raw bytes: control characters in a
// header are what a hostile server sends, and Node's own writer refuses them.
function attachment(disposition, body = 'attachment body\n') {
  return (req, res) => {
    const head = [
      'HTTP/1.1 200 OK',
      'content-type: application/octet-stream',
      `content-length: ${Buffer.byteLength(body)}`,
      'connection: close',
      `content-disposition: ${disposition}`,
    ];
    res.socket.end(Buffer.concat([Buffer.from(`${head.join('\r\n')}\r\n\r\n`, 'latin1'), Buffer.from(body)]));
  };
}

// Follows a link to `address` from the current page, as a user's click would.
function clickLink(address) {
  return app.session.execute(
    `const link = document.createElement('a');
     link.href = arguments[0];
     document.body.append(link);
     link.click();
     link.remove();`,
    [address],
  );
}

// Waits until the default handler has been given `count` more files than the `known` ones, and
// answers those.
async function waitForOpened(known, count, what) {
  await app.waitFor(() => app.opened().length >= known + count, { message: `${what} to be handed to the default handler` });
  return app.opened().slice(known);
}

function inDownloads(name) {
  return path.join(app.home.downloads, name);
}

test('a download is saved under its name, then under a numbered one, and each is opened when done', async () => {
  const known = app.opened().length;
  await clickLink(server.url('/files/report.pdf'));
  assert.deepEqual(await waitForOpened(known, 1, 'report.pdf'), [inDownloads('report.pdf')]);
  await clickLink(server.url('/files/report.pdf'));
  assert.deepEqual(await waitForOpened(known, 2, 'report (2).pdf'), [inDownloads('report.pdf'), inDownloads('report (2).pdf')]);

  const served = fs.readFileSync(inDownloads('report.pdf'), 'utf8');
  assert.match(served, /^%PDF-1\.4/);
  assert.equal(fs.readFileSync(inDownloads('report (2).pdf'), 'utf8'), served);
});

test('a folder address served without a name is saved as vQN-Download', async () => {
  // The web view names a download after the last folder of its address; only the bare root
  // leaves it without any name.
  server.route('/', attachment('attachment', 'root folder\n'));
  const known = app.opened().length;
  await clickLink(server.url('/'));
  assert.deepEqual(await waitForOpened(known, 1, 'the root download'), [inDownloads('vQN-Download')]);
  assert.equal(fs.readFileSync(inDownloads('vQN-Download'), 'utf8'), 'root folder\n');
});

test('a download that breaks off is not handed to the default handler', async () => {
  let breakOff;
  server.route('/files/broken.pdf', (req, res) => {
    res.writeHead(200, { 'content-type': 'application/pdf', 'content-disposition': 'attachment; filename="broken.pdf"', 'content-length': 100_000 });
    // Enough for the web view to look at the content and decide on a download.
    res.write(`%PDF-1.4\n${'%'.repeat(4096)}\n`);
    breakOff = () => res.destroy();
  });
  const known = app.opened().length;
  const broken = (name) => name.startsWith('broken');
  await clickLink(server.url('/files/broken.pdf'));
  // The web view holds the chosen name while it writes, and gives it up when the download fails.
  await app.waitFor(() => breakOff && app.home.downloadedFiles().some(broken), { message: 'the broken download to start' });
  breakOff();
  await app.waitFor(() => !app.home.downloadedFiles().some(broken), { message: 'the broken download to be given up' });

  // A download after it is opened alone.
  server.route('/files/after-break', attachment('attachment; filename="after-break.txt"'));
  await clickLink(server.url('/files/after-break'));
  assert.deepEqual(await waitForOpened(known, 1, 'after-break.txt'), [inDownloads('after-break.txt')]);
});

test('names from a hostile server stay inside Downloads and never replace what is there', async () => {
  const outside = path.join(app.home.home, 'outside.txt');
  fs.writeFileSync(inDownloads('evil.txt'), 'mine\n');
  fs.mkdirSync(inDownloads('star.txt'));
  // A dangling link: writing through it would create a file outside Downloads.
  fs.symlinkSync(outside, inDownloads('link.txt'));
  const long = `${'a'.repeat(296)}.txt`;
  const cases = [
    ['attachment; filename="../evil.txt"', 'evil (2).txt'],
    ['attachment; filename="sub/dir/name.txt"', 'name.txt'],
    ["attachment; filename*=UTF-8''..%2F..%2Fstar.txt", 'star (2).txt'],
    ['attachment; filename="/tmp/link.txt"', 'link (2).txt'],
    ['attachment; filename="a\x01b\x1fc.txt"', 'a_b_c.txt'],
    ["attachment; filename*=UTF-8''x%01y%0Az.txt", 'x_y_z.txt'],
    [`attachment; filename="${long}"`, `${'a'.repeat(240)}.txt`],
    ['attachment; filename=".."', 'dots'],
  ];
  for (const [index, [disposition, saved]] of cases.entries()) {
    const body = `hostile ${index}\n`;
    const address = index === cases.length - 1 ? '/hostile/dots' : `/hostile/${index}`;
    server.route(address, attachment(disposition, body));
    const known = app.opened().length;
    await clickLink(server.url(address));
    assert.deepEqual(await waitForOpened(known, 1, disposition), [inDownloads(saved)], disposition);
    assert.equal(fs.readFileSync(inDownloads(saved), 'utf8'), body, disposition);
  }

  assert.equal(fs.readFileSync(inDownloads('evil.txt'), 'utf8'), 'mine\n');
  assert.ok(fs.statSync(inDownloads('star.txt')).isDirectory());
  assert.equal(fs.readlinkSync(inDownloads('link.txt')), outside);
  assert.equal(fs.existsSync(outside), false);
  assert.deepEqual(bodiesOutsideDownloads('hostile '), []);
});

// Files anywhere in the private home, Downloads aside, that hold a body served by the tests.
function bodiesOutsideDownloads(prefix) {
  const found = [];
  const walk = (folder) => {
    for (const entry of fs.readdirSync(folder, { withFileTypes: true })) {
      const full = path.join(folder, entry.name);
      if (full === app.home.downloads) continue;
      if (entry.isDirectory()) walk(full);
      else if (entry.isFile() && startsWith(full, prefix)) found.push(full);
    }
  };
  walk(app.home.root);
  return found;
}

function startsWith(file, prefix) {
  const head = Buffer.alloc(prefix.length);
  const fd = fs.openSync(file, 'r');
  try {
    return fs.readSync(fd, head, 0, head.length, 0) === head.length && head.toString() === prefix;
  } finally {
    fs.closeSync(fd);
  }
}
