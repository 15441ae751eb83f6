'use strict';
// A private home for one run of the program: HOME, the XDG folders, a Downloads folder and a
// fake default handler, so that the program touches nothing of the user's and opens nothing real.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const IDENTIFIER = 'de.morvanti.vqn';
const OPENER_DESKTOP_ID = 'vqn-test-opener.desktop';
// What the fake handler claims: the schemes and file types the program may hand to the system,
// and those it must never hand on (the program's own schemes, programs, launchers, packages,
// archives and SVG), so that a hand-off of them would show in the log.
const OPENER_TYPES = [
  'x-scheme-handler/app',
  'x-scheme-handler/ipc',
  'application/x-desktop',
  'application/x-shellscript',
  'application/x-ms-dos-executable',
  'application/x-java-archive',
  'application/vnd.debian.binary-package',
  'application/x-rpm',
  'application/vnd.flatpak.ref',
  'application/vnd.android.package-archive',
  'application/zip',
  'image/svg+xml',
  'x-scheme-handler/mailto',
  'x-scheme-handler/tel',
  'x-scheme-handler/http',
  'x-scheme-handler/https',
  'x-scheme-handler/webcal',
  'x-scheme-handler/smb',
  'x-scheme-handler/apt',
  'x-scheme-handler/ghelp',
  'application/pdf',
  'application/octet-stream',
  'text/plain',
  'text/html',
  'image/png',
];

const liveHomes = new Set();
process.on('exit', () => {
  for (const root of liveHomes) fs.rmSync(root, { recursive: true, force: true });
});

function write(file, content, mode) {
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, content, { mode });
}

class HermeticHome {
  // `installations`: seeds installations.json; an object is written as JSON, a string as is.
  constructor({ installations } = {}) {
    this.root = fs.mkdtempSync(path.join(os.tmpdir(), 'vqn-e2e-'));
    liveHomes.add(this.root);
    this.home = path.join(this.root, 'home');
    this.dataHome = path.join(this.home, '.local', 'share');
    this.configHome = path.join(this.home, '.config');
    this.cacheHome = path.join(this.home, '.cache');
    this.runtimeDir = path.join(this.root, 'runtime');
    this.downloads = path.join(this.home, 'Downloads');
    this.appData = path.join(this.dataHome, IDENTIFIER);
    this.installationsFile = path.join(this.appData, 'installations.json');
    this.openerLog = path.join(this.root, 'opened.log');

    for (const dir of [this.dataHome, this.configHome, this.cacheHome, this.downloads]) {
      fs.mkdirSync(dir, { recursive: true });
    }
    fs.mkdirSync(this.runtimeDir, { mode: 0o700 });
    write(path.join(this.configHome, 'user-dirs.dirs'), `XDG_DOWNLOAD_DIR="${this.downloads}"\n`);
    this.#installOpener();
    if (installations !== undefined) {
      write(this.installationsFile, typeof installations === 'string' ? installations : JSON.stringify(installations, null, 2));
    }
  }

  #installOpener() {
    const script = path.join(this.root, 'bin', 'record-open');
    write(script, `#!/bin/sh\nfor arg in "$@"; do printf '%s\\n' "$arg" >> '${this.openerLog}'; done\n`, 0o755);
    write(
      path.join(this.dataHome, 'applications', OPENER_DESKTOP_ID),
      [
        '[Desktop Entry]',
        'Type=Application',
        'Name=vQN test opener',
        `Exec=${script} %u`,
        `MimeType=${OPENER_TYPES.join(';')};`,
        'NoDisplay=true',
        '',
      ].join('\n'),
    );
    write(
      path.join(this.configHome, 'mimeapps.list'),
      ['[Default Applications]', ...OPENER_TYPES.map((type) => `${type}=${OPENER_DESKTOP_ID}`), ''].join('\n'),
    );
  }

  // The environment of the program: the caller's, with every per-user location replaced and the
  // desktop services that would start shared helper processes switched off.
  env(overrides = {}) {
    const env = {
      ...process.env,
      HOME: this.home,
      XDG_DATA_HOME: this.dataHome,
      XDG_CONFIG_HOME: this.configHome,
      XDG_CACHE_HOME: this.cacheHome,
      XDG_STATE_HOME: path.join(this.home, '.local', 'state'),
      XDG_RUNTIME_DIR: this.runtimeDir,
      XDG_DATA_DIRS: '/usr/local/share:/usr/share',
      XDG_CONFIG_DIRS: '/etc/xdg',
      TMPDIR: this.root,
      NO_AT_BRIDGE: '1',
      GTK_A11Y: 'none',
      GIO_USE_VFS: 'local',
      GSETTINGS_BACKEND: 'memory',
      ...overrides,
    };
    for (const [key, value] of Object.entries(env)) if (value === undefined) delete env[key];
    return env;
  }

  // The text of installations.json, or null while there is none.
  installationsText() {
    try {
      return fs.readFileSync(this.installationsFile, 'utf8');
    } catch (error) {
      if (error.code === 'ENOENT') return null;
      throw error;
    }
  }

  // The parsed installations.json, or null while there is none.
  readInstallations() {
    const text = this.installationsText();
    return text === null ? null : JSON.parse(text);
  }

  // Every address or file URI handed to the system's default handler so far, in order.
  opened() {
    try {
      return fs.readFileSync(this.openerLog, 'utf8').split('\n').filter(Boolean);
    } catch (error) {
      if (error.code === 'ENOENT') return [];
      throw error;
    }
  }

  downloadedFiles() {
    return fs.readdirSync(this.downloads).sort();
  }

  remove() {
    fs.rmSync(this.root, { recursive: true, force: true });
    liveHomes.delete(this.root);
  }
}

module.exports = { HermeticHome, IDENTIFIER };
