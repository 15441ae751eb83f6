'use strict';
// HACKING.md names files, folders and symbols of the tree: each must be there, so that the
// guide cannot drift from the code unnoticed.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { test } = require('node:test');

const ROOT = path.join(__dirname, '..', '..');
const GUIDE = fs.readFileSync(path.join(ROOT, 'HACKING.md'), 'utf8');
const TOP_LEVEL = new Set(fs.readdirSync(ROOT));
const FILE_TYPES = 'h|cpp|js|json|md|txt|in|conf|sh|html|css|svg|png|ico|xml|desktop|cmake';
// Sections whose names are the platform's (GTK's, WebKit's), not the tree's.
const PLATFORM_SECTIONS = new Set(['The platform, as this code maps it']);

// Every file of the tree, build folders and version control aside.
function files(folder = ROOT) {
  return fs.readdirSync(folder, { withFileTypes: true })
    .filter((entry) => entry.name !== '.git' && entry.name !== 'node_modules' && !entry.name.startsWith('build'))
    .flatMap((entry) => {
      const full = path.join(folder, entry.name);
      return entry.isDirectory() ? files(full) : [full];
    });
}

// The guide's inline code spans (fenced blocks aside), each with the title of its section.
function spans() {
  return GUIDE.replace(/^```[^]*?^```/gm, '').split(/^## /m).flatMap((section) => {
    const title = section.slice(0, section.indexOf('\n')).trim();
    return [...section.matchAll(/`([^`]+)`/g)].map(([, span]) => ({ span: span.replace(/\s+/g, ' '), title }));
  });
}

// A path: a file name with its type, or a slash after a folder of the tree or at the end.
// Addresses (`app://…`), MIME types (`text/plain`) and command lines are none.
function isPath(span) {
  if (/\s|:\/\/|^\$/.test(span)) return false;
  if (new RegExp(`^[\\w-][\\w.-]*\\.(${FILE_TYPES}|\\*)$`).test(span)) return true;
  return span.includes('/') && (span.endsWith('/') || TOP_LEVEL.has(span.split('/')[0]));
}

// A bare file name may stand anywhere in the tree; a path leads from the top, `*` standing for
// any text in a name and `<…>` for any one name.
function pathExists(span, names) {
  if (!span.includes('/')) return names.has(span);
  const walk = (at, [name, ...rest]) => {
    if (!fs.statSync(at).isDirectory()) return false;
    if (name === undefined) return true;
    const pattern = new RegExp(`^${name.replace(/[.+?^${}()|[\]\\]/g, '\\$&').replace(/\*/g, '.*')
      .replace(/<[^>]*>/g, '[^/]+')}$`);
    return fs.readdirSync(at).some((entry) => pattern.test(entry) && (rest.length === 0 && !span.endsWith('/')
      ? true : walk(path.join(at, entry), rest)));
  };
  return walk(ROOT, span.split('/').filter(Boolean));
}

// The names of a span that reads as code: a name, qualified with :: or ., called or with
// template arguments (`host::Result<T>`, `App::run()`, `Store::snapshot().to_json()`).
function symbols(span) {
  if (!/^[A-Za-z_]\w*((::|\.)[A-Za-z_]\w*|<[^>]*>|\([^)]*\))*$/.test(span)) return [];
  return span.replace(/\([^)]*\)|<[^>]*>/g, '').split(/::|\./);
}

const TREE = files();

test('every file and folder the guide names exists', () => {
  const names = new Set(TREE.map((file) => path.basename(file)));
  const missing = spans().map(({ span }) => span).filter((span) => isPath(span) && !pathExists(span, names));
  assert.deepEqual([...new Set(missing)], []);
});

test('every name of the code the guide uses is found in the code', () => {
  const code = TREE.filter((file) => /\.(h|cpp|js)$|CMakeLists\.txt$/.test(file) && !file.endsWith('.md'))
    .map((file) => fs.readFileSync(file, 'utf8')).join('\n');
  const missing = spans()
    .filter(({ span, title }) => !PLATFORM_SECTIONS.has(title) && !isPath(span))
    .flatMap(({ span }) => symbols(span).filter((name) => !new RegExp(`\\b${name}\\b`).test(code))
      .map((name) => `${name} (in \`${span}\`)`));
  assert.deepEqual([...new Set(missing)], []);
});

test('the checks tell paths and names from other spans', () => {
  const cases = [
    ['host/include/host/log.h', true, []],
    ['src/lib', true, []],
    ['tests/<module>/', true, []],
    ['host/src/gtk/gtk_window.*', true, []],
    ['poison_mutex.h', true, []],
    ['text/plain', false, []],
    ['app://localhost/index.html', false, []],
    ['x-scheme-handler/vqn', false, []],
    ['lint.tidy', false, ['lint', 'tidy']],
    ['host::detail::AppCore', false, ['host', 'detail', 'AppCore']],
    ['Store::snapshot().to_json()', false, ['Store', 'snapshot', 'to_json']],
    ['state<T>()', false, ['state']],
    ['host::drop_failure(status, "why")', false, ['host', 'drop_failure']],
    ['G_MESSAGES_DEBUG="host vqn" build/vqn-app', false, []],
  ];
  for (const [span, asPath, names] of cases) {
    assert.equal(isPath(span), asPath, span);
    if (!asPath) assert.deepEqual(symbols(span), names, span);
  }
  const names = new Set(['poison_mutex.h']);
  assert.deepEqual(['host/log.h', 'host/basics/include/host/log.h', 'tests/<module>/', 'tests/nothing/', 'src/lib/main.cpp/']
    .map((span) => pathExists(span, names)), [false, true, true, false, false]);
});
