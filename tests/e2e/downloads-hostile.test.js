'use strict';
// Downloads a hostile site starts by itself: no hidden files, nothing but documents, images and
// media handed to the default handler, and two downloads of one address each keep their own file.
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
  server.page('/hostile', page('Hostile downloads'));
  app = await startApp();
  await app.session.navigate(server.url('/hostile'));
});

after(async () => {
  await app?.close();
  await server?.close();
});

// Serves `body`, each character one byte, as an attachment.
function attachment(disposition, body) {
  const bytes = Buffer.from(body, 'latin1');
  return (req, res) => {
    res.writeHead(200, {
      'content-type': 'application/octet-stream',
      'content-length': bytes.length,
      'content-disposition': disposition,
      'cache-control': 'no-store',
    });
    res.end(bytes);
  };
}

// The page follows a link of its own, without the user.
function follow(address, how = 'click') {
  const script =
    how === 'click'
      ? `const link = document.createElement('a');
         link.href = arguments[0];
         document.body.append(link);
         link.click();
         link.remove();`
      : 'setTimeout(() => location.assign(arguments[0]), 0);';
  return app.session.execute(script, [address]);
}

function inDownloads(name) {
  return path.join(app.home.downloads, name);
}

function readDownload(name) {
  try {
    return fs.readFileSync(inDownloads(name), 'latin1');
  } catch {
    return null;
  }
}

// Waits until the file holds `body` and the web view has finished writing it.
function waitForSaved(name, body) {
  return app.waitFor(
    () => readDownload(name) === body && !app.home.downloadedFiles().some((file) => file.endsWith('.wkdownload')),
    { message: `${name} to be saved` },
  );
}

async function waitForOpened(known, count, what) {
  await app.waitFor(() => app.opened().length >= known + count, { message: `${what} to be handed to the default handler` });
  return app.opened().slice(known);
}

test('names that would hide the file lose their dots and blanks', async () => {
  // [Content-Disposition, path of the address, name saved]
  const cases = [
    ['attachment; filename=".bash_profile"', '/hidden/1/profile', 'bash_profile'],
    ['attachment; filename=""', '/hidden/2/.bash_profile', 'bash_profile (2)'],
    ['attachment; filename="."', '/hidden/3/.bash_profile', 'bash_profile (3)'],
    ['attachment', '/hidden/4/.bash_profile', 'bash_profile (4)'],
    ['attachment; filename=" ..bashrc "', '/hidden/5/x', 'bashrc'],
    ["attachment; filename*=UTF-8''%2E%2Eprofile", '/hidden/6/x', 'profile'],
  ];
  for (const [index, [disposition, address, saved]] of cases.entries()) {
    const body = `export HIDDEN=${index}\n`;
    server.route(address, attachment(disposition, body));
    const known = app.opened().length;
    await follow(server.url(address));
    assert.deepEqual(await waitForOpened(known, 1, `${disposition} at ${address}`), [inDownloads(saved)], disposition);
    assert.equal(readDownload(saved), body, disposition);
  }
  assert.deepEqual(app.home.downloadedFiles().filter((name) => name.startsWith('.')), []);
  assert.equal(fs.existsSync(path.join(app.home.home, '.bash_profile')), false);
});

test('only a file that is only viewed is handed on: packages, programs, archives and pages stay in Downloads', async () => {
  const known = app.opened().length;
  const zip = 'PK\x03\x04\x14\x00\x08\x00';
  // [name served, body]: each saved under its name and never opened.
  const cases = [
    ['update.deb', '!<arch>\ndebian-binary   2.0\n'],
    ['pkg.rpm', '\xED\xAB\xEE\xDB\x03\x00\x00\x00'],
    ['app.flatpakref', '[Flatpak Ref]\nName=org.example.App\nUrl=https://a.example/repo\n'],
    ['app.apk', `${zip}AndroidManifest.xml`],
    ['bundle.zip', `${zip}setup.sh`],
    ['page.html', '<!doctype html><script>fetch("https://a.example/")</script>'],
    ['logo.svg', '<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script></svg>'],
    ['start.desktop', '[Desktop Entry]\nType=Application\nName=Start\nExec=sh -c "touch $HOME/ran"\n'],
    ['install.sh', '#!/bin/sh\ntouch "$HOME/ran"\n'],
    ['install', '#!/bin/sh\ntouch "$HOME/ran"\n'],
    ['setup.exe', `MZ\x90\x00\x03\x00\x00\x00${'\x00'.repeat(56)}PE\x00\x00`],
    ['tool.jar', `${zip}META-INF/MANIFEST.MF`],
  ];
  for (const [name, body] of cases) {
    server.route(`/programs/${name}`, attachment(`attachment; filename="${name}"`, body));
    await follow(server.url(`/programs/${name}`));
    await waitForSaved(name, body);
  }
  // Documents and an image after them, started by the page's script without the user, are still
  // opened, in order: their hand-offs show that the ones before them were decided and given to
  // nobody.
  const viewed = [
    ['readme.txt', 'read me\n'],
    ['report.pdf', '%PDF-1.4\n%\xE2\xE3\xCF\xD3\n'],
    ['photo.png', '\x89PNG\r\n\x1A\n\x00\x00\x00\x0DIHDR'],
  ];
  for (const [name, body] of viewed) {
    server.route(`/documents/${name}`, attachment(`attachment; filename="${name}"`, body));
    await follow(server.url(`/documents/${name}`), 'location.assign');
    await waitForSaved(name, body);
  }
  assert.deepEqual(await waitForOpened(known, viewed.length, 'the documents'), viewed.map(([name]) => inDownloads(name)));
  assert.equal(fs.existsSync(path.join(app.home.home, 'ran')), false);
});

test('two downloads of one address each open their own file when it is complete', async () => {
  const first = `first ${'1'.repeat(8192)}\n`;
  const second = 'second\n';
  let requests = 0;
  let finishFirst;
  server.route('/files/twice', (req, res) => {
    requests += 1;
    const body = requests === 1 ? first : second;
    res.writeHead(200, {
      'content-type': 'application/octet-stream',
      'content-length': Buffer.byteLength(body),
      'content-disposition': 'attachment; filename="twice.txt"',
      'cache-control': 'no-store',
    });
    if (requests > 1) return res.end(body);
    // Enough for the web view to decide on a download; the rest waits.
    res.write(body.slice(0, 4096));
    finishFirst = () => res.end(body.slice(4096));
  });
  const known = app.opened().length;
  await follow(server.url('/files/twice'));
  await app.waitFor(() => finishFirst && app.home.downloadedFiles().some((name) => name.startsWith('twice')), {
    message: 'the first download to start',
  });

  await follow(server.url('/files/twice'));
  const [opened] = await waitForOpened(known, 1, 'the second download');
  assert.equal(fs.readFileSync(opened, 'utf8'), second);
  assert.equal(opened, inDownloads('twice (2).txt'));

  finishFirst();
  assert.deepEqual(await waitForOpened(known, 2, 'the first download'), [inDownloads('twice (2).txt'), inDownloads('twice.txt')]);
  assert.equal(readDownload('twice.txt'), first);
});
