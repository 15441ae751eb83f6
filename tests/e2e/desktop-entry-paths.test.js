'use strict';
// The desktop entry that the program writes for its links works wherever the program stands, and
// the program keeps its files where the XDG rules put them, whatever relative folders it is given.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { startApp } = require('./lib/app');
const { IDENTIFIER } = require('./lib/hermetic');
const { confirmationCard, clickCardButton } = require('./lib/start-page');
const { tool } = require('./lib/tool');

const CODE = '0123456789abcdef'.repeat(4);
const LINK = `vqn://pair?url=${encodeURIComponent('https://pair.example/tenant')}&code=${CODE}`;

// A copy of the automation build at `folderName/programName` inside a folder of its own.
function programCopy(t, folderName, programName) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'vqn-e2e-program-'));
  t.after(() => fs.rmSync(root, { recursive: true, force: true }));
  const folder = path.join(root, folderName);
  fs.mkdirSync(folder);
  const program = path.join(folder, programName);
  fs.copyFileSync(process.env.VQN_APP_WEBDRIVER, program);
  fs.chmodSync(program, 0o755);
  return program;
}

// The link reaches the running program through `opener`: its entry makes a second start,
// which hands the link over.
async function openThrough(app, opener) {
  await tool(opener[0], [...opener.slice(1), LINK], { env: app.home.env(opener.env) });
  assert.equal(await app.waitFor(() => confirmationCard(app), { timeout: 10_000, message: `the card opened by ${opener[0]}` }), 'pair.example/tenant');
  await clickCardButton(app, 'no');
  await app.waitFor(async () => (await confirmationCard(app)) === null, { timeout: 5000, message: 'the card closed' });
}

// GIO's launch, as desktops do, and xdg-open outside any desktop, where it reads the entry itself.
const GIO = ['gio', 'open'];
const XDG_OPEN = Object.assign(['xdg-open'], { env: { XDG_CURRENT_DESKTOP: undefined, DESKTOP_SESSION: undefined, KDE_FULL_SESSION: undefined, GNOME_DESKTOP_SESSION_ID: undefined } });

for (const [name, folder, program] of [
  ['a plain path', 'bin', 'vqn-app'],
  ['a path with blanks', 'My Apps', 'vqn app'],
  ['a path with a percent sign, blanks and quotes', `100% "sure" it's`, 'vqn app'],
]) {
  test(`a program at ${name} opens app links through GIO and xdg-open`, async (t) => {
    const app = await startApp({ binary: programCopy(t, folder, program) });
    t.after(() => app.close());
    await openThrough(app, GIO);
    await openThrough(app, XDG_OPEN);
  });
}

test('relative XDG folders are ignored: the files go to the defaults below the home folder', async (t) => {
  // Names of this run alone: a failed run leaves its folders in the shared working folder.
  const name = (folder) => `vqn-relative-${folder}-${process.pid}`;
  const relative = { XDG_DATA_HOME: name('data'), XDG_CONFIG_HOME: name('config'), XDG_CACHE_HOME: name('cache'), XDG_DATA_DIRS: `${name('share')}:/usr/share` };
  const app = await startApp({ env: relative, installations: { list: ['https://known.example'], last: null, standard: null } });
  t.after(() => app.close());

  // The hermetic folders are the defaults below its home folder.
  const entry = fs.readFileSync(path.join(app.home.dataHome, 'applications', `${IDENTIFIER}.desktop`), 'utf8');
  assert.match(entry, /^MimeType=x-scheme-handler\/vqn;$/m);
  assert.match(fs.readFileSync(path.join(app.home.configHome, 'mimeapps.list'), 'utf8'), new RegExp(`x-scheme-handler/vqn=${IDENTIFIER}\\.desktop`));
  assert.ok(fs.existsSync(path.join(app.home.cacheHome, IDENTIFIER)), 'the web cache below ~/.cache');
  const workingFolder = fs.readlinkSync(`/proc/${app.pid}/cwd`);
  for (const folder of Object.values(relative)) {
    assert.equal(fs.existsSync(path.join(workingFolder, folder.split(':')[0])), false, `nothing at ${folder} in ${workingFolder}`);
  }
  await openThrough(app, GIO);
});
