'use strict';
// `cmake --install` into a temporary prefix under DESTDIR: the program, the launcher entry, the
// metainfo and the icons land where a desktop looks for them, and the desktop's own validators
// accept the entry and the metainfo.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const IDENTIFIER = 'de.morvanti.vqn';

// Installs this build with `prefix` under a fresh DESTDIR; returns the staged prefix folder.
function install(t, prefix) {
  const destdir = fs.mkdtempSync(path.join(os.tmpdir(), 'vqn-install-'));
  t.after(() => fs.rmSync(destdir, { recursive: true, force: true }));
  execFileSync(process.env.CMAKE_COMMAND, ['--install', process.env.VQN_BUILD_DIR, '--prefix', prefix], {
    env: { ...process.env, DESTDIR: destdir },
    stdio: ['ignore', 'ignore', 'inherit'],
  });
  return path.join(destdir, prefix);
}

// The keys of the [Desktop Entry] group, values as written.
function desktopEntry(file) {
  const lines = fs.readFileSync(file, 'utf8').split('\n');
  assert.equal(lines[0], '[Desktop Entry]');
  return Object.fromEntries(lines.slice(1).filter(Boolean).map((line) => [line.slice(0, line.indexOf('=')), line.slice(line.indexOf('=') + 1)]));
}

function pngSize(file) {
  const bytes = fs.readFileSync(file);
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

// Runs a validator; it fails the test with its report when it finds an error or a warning.
function validate(command, args) {
  return execFileSync(command, args, { encoding: 'utf8' });
}

// The program's path in an Exec key: unquoted, unescaped, the field code dropped.
function execProgram(exec) {
  const match = /^(?:"((?:[^"\\]|\\.)*)"|(\S+)) %u$/.exec(exec.replaceAll('\\\\', '\\'));
  assert.ok(match, `Exec ${exec}`);
  return (match[1] ?? match[2]).replace(/\\(.)/g, '$1').replaceAll('%%', '%');
}

for (const prefix of ['/usr', '/opt/vQN 0.1 (100%)']) {
  test(`installs under ${prefix}: program, launcher entry, metainfo and icons`, (t) => {
    const root = install(t, prefix);
    const entryFile = path.join(root, 'share/applications', `${IDENTIFIER}.desktop`);
    const metainfoFile = path.join(root, 'share/metainfo', `${IDENTIFIER}.metainfo.xml`);

    const entry = desktopEntry(entryFile);
    assert.deepEqual(
      { ...entry, Exec: execProgram(entry.Exec) },
      {
        Type: 'Application',
        Name: 'vQN',
        Comment: 'Die App für deine vQN-Installationen',
        Exec: `${prefix}/bin/vqn-app`,
        Icon: IDENTIFIER,
        Terminal: 'false',
        Categories: 'Office;',
        Keywords: 'vQN;morvanti;',
        StartupNotify: 'true',
        StartupWMClass: IDENTIFIER,
        MimeType: 'x-scheme-handler/vqn;',
      },
    );
    fs.accessSync(path.join(root, 'bin/vqn-app'), fs.constants.X_OK);

    assert.equal(validate('desktop-file-validate', [entryFile]), '');
    assert.match(validate('appstreamcli', ['validate', '--no-net', '--strict', metainfoFile]), /Validation was successful/);

    const hicolor = path.join(root, 'share/icons/hicolor');
    for (const [folder, size] of [
      ['32x32', '32x32'],
      ['128x128', '128x128'],
      ['256x256', '256x256'],
      ['128x128@2', '256x256'],
    ]) {
      assert.equal(pngSize(path.join(hicolor, folder, 'apps', `${IDENTIFIER}.png`)), size, folder);
    }
    assert.match(fs.readFileSync(path.join(hicolor, 'scalable/apps', `${IDENTIFIER}.svg`), 'utf8'), /<svg/);
  });
}
