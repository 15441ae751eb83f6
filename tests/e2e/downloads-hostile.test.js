'use strict';
// Downloads a hostile site starts by itself: no hidden files, nothing the system could run handed
// to the default handler, and two downloads of one address each keep their own file.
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

function attachment(disposition, body) {
  return (req, res) => {
    res.writeHead(200, {
      'content-type': 'application/octet-stream',
      'content-length': Buffer.byteLength(body),
      'content-disposition': disposition,
      'cache-control': 'no-store',
    });
    res.end(body);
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
    return fs.readFileSync(inDownloads(name), 'utf8');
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

test('a file the system could run stays in Downloads and is handed to nothing', async () => {
  const known = app.opened().length;
  // [name served, body]: each saved under its name and never opened.
  const cases = [
    ['start.desktop', '[Desktop Entry]\nType=Application\nName=Start\nExec=sh -c "touch $HOME/ran"\n'],
    ['install.sh', '#!/bin/sh\ntouch "$HOME/ran"\n'],
    ['install', '#!/bin/sh\ntouch "$HOME/ran"\n'],
    ['setup.exe', `MZ\x90\x00\x03\x00\x00\x00${'\x00'.repeat(56)}PE\x00\x00`],
    ['tool.jar', 'PK\x03\x04\x14\x00\x08\x00\x08\x00META-INF/MANIFEST.MF'],
  ];
  for (const [name, body] of cases) {
    server.route(`/programs/${name}`, attachment(`attachment; filename="${name}"`, body));
    await follow(server.url(`/programs/${name}`));
    await waitForSaved(name, body);
  }
  // A document after them, started by the page's script without the user, is still opened: its
  // hand-off shows that the ones before it were decided and given to nobody.
  server.route('/programs/readme.txt', attachment('attachment; filename="readme.txt"', 'read me\n'));
  await follow(server.url('/programs/readme.txt'), 'location.assign');
  assert.deepEqual(await waitForOpened(known, 1, 'readme.txt'), [inDownloads('readme.txt')]);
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
