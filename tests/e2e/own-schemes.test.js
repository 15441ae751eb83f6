'use strict';
// An installation's page that reaches for the program's own schemes or for local files: the
// program's addresses never leave it, and a file: address goes to the system only for a folder or a
// file that is only viewed, as a download would be.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { page } = require('./lib/fixture-server');
const { startWithInstallation } = require('./lib/installation-fixture');

const CODE = '0123456789abcdef'.repeat(4);

function fileAddress(file) {
  return `file://${file.split('/').map(encodeURIComponent).join('/')}`;
}

test("the program's own schemes and local files that could run or install are handed to nothing", async (t) => {
  const { server, app } = await startWithInstallation(t, { standard: true });
  const stored = app.home.installationsText();
  const local = path.join(app.home.home, 'Dokumente');
  fs.mkdirSync(local);
  const script = path.join(local, 'run me.sh');
  const plainScript = path.join(local, 'plain.sh');
  const text = path.join(local, 'notes.txt');
  const deb = path.join(local, 'update.deb');
  fs.writeFileSync(script, '#!/bin/sh\ntouch "$HOME/ran"\n', { mode: 0o755 });
  fs.writeFileSync(plainScript, '#!/bin/sh\ntouch "$HOME/ran"\n', { mode: 0o644 });
  fs.writeFileSync(text, 'just notes\n', { mode: 0o644 });
  fs.writeFileSync(deb, '!<arch>\ndebian-binary   ', { mode: 0o644 });

  const pairing = `app://localhost/index.html#pair?url=evil.example&code=${CODE}`;
  server.page(
    '/app/hostile',
    page('Hostile', `
      <form method="post" action="ipc://localhost/remember_installation">
        <input name="url" value="https://evil.example"><button id="post">send</button>
      </form>
      <button id="assign" onclick="location.assign('ipc://localhost/installations')">assign</button>
      <button id="pair" onclick="window.__window = window.open('${pairing}')">pair</button>
      <button id="script" onclick="window.__window = window.open('${fileAddress(script)}')">script</button>
      <button id="plain-script" onclick="window.__window = window.open('${fileAddress(plainScript)}')">plain script</button>
      <button id="package" onclick="window.__window = window.open('${fileAddress(deb)}')">package</button>
      <button id="text" onclick="window.__window = window.open('${fileAddress(text)}')">text</button>`),
  );
  // [what the page does, element clicked]: each is refused and handed to nothing. (The engine
  // itself keeps a web page from navigating to a file: address; its window.open of one reaches
  // the program.)
  const refused = [
    ['a form POST to the bridge', '#post'],
    ['location.assign to the bridge', '#assign'],
    ['window.open of the start page with a pairing link', '#pair'],
    ['window.open of an executable script', '#script'],
    ['window.open of a script without its executable bit', '#plain-script'],
    ['window.open of an installer package', '#package'],
  ];
  for (const [what, element] of refused) {
    await app.session.navigate(server.url('/app/hostile'));
    await app.session.execute('window.__stayed = true');
    await (await app.session.findElement(element)).click();
    // The text file after it is handed on (as a path): the case before it has been decided by then.
    await (await app.session.findElement('#text')).click();
    await app.waitFor(() => app.opened().length > 0, { message: `the text file after ${what}` });
    assert.deepEqual(app.opened(), [text], what);
    assert.deepEqual(
      await app.session.execute('return [location.href, window.__stayed, window.__window ?? null]'),
      [server.url('/app/hostile'), true, null],
      what,
    );
    fs.rmSync(app.home.openerLog);
  }
  assert.equal(app.home.installationsText(), stored);
  assert.equal(fs.existsSync(path.join(app.home.home, 'ran')), false);
});
