// Writes the attributes Node's URL gives for a deterministic set of generated
// inputs, in the format of urltestdata.json, to the file named by the first
// argument. The inputs listed in ../node-differences.json are added too.
import { readFileSync, writeFileSync } from "node:fs";

const [outputPath] = process.argv.slice(2);
if (!outputPath) {
  console.error("usage: node-reference.mjs OUTPUT.json");
  process.exit(2);
}

// mulberry32: a small seeded generator, so every run makes the same inputs.
let seed = 0x5eed1e55;
function random() {
  seed = (seed + 0x6d2b79f5) | 0;
  let t = seed;
  t = Math.imul(t ^ (t >>> 15), t | 1);
  t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
  return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
}
const pick = (items) => items[Math.floor(random() * items.length)];
const maybe = (probability, text) => (random() < probability ? text : "");

const schemes = ["http", "https", "ws", "wss", "ftp", "file", "vqn", "about", "data", "blob", "sc"];
const afterScheme = [":", "://", "://", "://", ":/", ":\\\\", ":///", ":/\\", ":\\/"];
// No one-letter user name before ":": in a file URL it becomes a path segment
// that Node 20 takes for a drive letter (see node-differences.json).
const userinfos = ["", "", "", "user@", "us:p@", "ab:c:d@", "@", ":@", "us er@", "%41:%zz@", "a@b@", "é:ü@"];
// IDN labels whose mapping has not changed since Unicode 15.0, and right-to-left
// labels only beside labels that keep the bidi rule (see node-differences.json).
const hosts = [
  "example.com", "EXAMPLE.COM", "ex%41mple.com", "a.b.c", "foo.", "a..b", "localhost",
  "münchen.de", "MÜNCHEN.de", "xn--mnchen-3ya.de", "faß.de", "日本.jp", "Ελλάδα.gr",
  "bücher.example", "a\u00adb.com", "x%C3%BC.com", "%zz", "a b", "a<b", "a%00b",
  "שלום.co", "a.مثال", "ש٢.com", "שלום1.example", "ש1٢.com",
  "127.0.0.1", "0x7f.0.0.1", "0177.0.0.1", "2130706433", "1.2.3", "127.1", "0x7F.1",
  "256.1.1.1", "1.2.3.4.5", "0x100000000", "4294967295", "4294967296", "1.2.3.", "09.1",
  "0x", "1.0x", "foo.09", "foo.0x1", "[::1]", "[2001:DB8::1]", "[::ffff:192.168.0.1]",
  "[1:0:0:2::3:0]", "[0:0:0:0:0:0:0:0]", "[::]", "[1::2::3]", "[1:2:3:4:5:6:7:8:9]",
  "[::1.2.3.4]", "[::1.2.3]", "[fe80::1%25eth0]", "[::1", "",
];
const ports = ["", "", "", ":", ":80", ":443", ":21", ":8080", ":0", ":65535", ":65536", ":00080", ":8x"];
// No "^", which Node 20 leaves unencoded in paths.
const segments = [
  "a", "b", "dir", ".", "..", "%2e", "%2E%2e", ".%2E", "b c", "é", "%7e", "~", "a\\b", "C:",
  "C|", "c:", "{}", "", "<>", "%", "%zz", "a;b", "a=b", "☃", "\"q\"", "`",
];
const queries = ["", "", "?", "?a=b&c=d", "?q=ü", "?'\"<>", "? x", "?a+b=%20c", "??", "?#"];
const fragments = ["", "", "#", "#frag", "#a b", "#`<>", "#ü", "#?x", "##"];
// No space: Node 20 keeps one that ends an opaque path before "?" or "#".
const noise = ["\t", "\n", "\r", "\u0000", "\u001f", "\u007f", "\u00a0"];
// No base with an opaque path, against which Node 20 resolves too much.
const bases = [null, "http://example.org/a/b?q#f", "file:///C:/dir/file", "sc://host/p/q"];

function mixCase(text) {
  return Array.from(text, (c) => (random() < 0.3 ? c.toUpperCase() : c)).join("");
}

// Inserts noise at code point boundaries, so astral characters stay whole.
function addNoise(text) {
  const codePoints = Array.from(text);
  const count = random() < 0.7 ? 0 : 1 + Math.floor(random() * 3);
  for (let i = 0; i < count; ++i) {
    codePoints.splice(Math.floor(random() * (codePoints.length + 1)), 0, pick(noise));
  }
  return maybe(0.1, "  ") + codePoints.join("") + maybe(0.1, " \u0001");
}

const doubleDots = new Set(["..", "%2E%2e", ".%2E"]);

// Paths never end in "..": Node 20 empties some of those (see node-differences.json).
function path() {
  let text = "";
  let segment = "";
  const count = Math.floor(random() * 5);
  for (let i = 0; i < count; ++i) {
    segment = pick(segments);
    text += pick(["/", "/", "\\"]) + segment;
  }
  return doubleDots.has(segment) ? text + "/x" : text;
}

function absoluteInput() {
  const scheme = mixCase(pick(schemes));
  const host = random() < 0.3 ? mixCase(pick(hosts)) : pick(hosts);
  const authority = pick(userinfos) + host + pick(ports);
  const blobPrefix = maybe(0.05, "blob:");
  return blobPrefix + scheme + pick(afterScheme) + authority + path() + pick(queries) + pick(fragments);
}

function relativeInput() {
  return pick(["", "/", "//", "\\\\", "./", "../", "?x", "#y", "C|/", "/C:/"]) +
      pick(["", pick(hosts)]) + path() + pick(queries) + pick(fragments);
}

function attributes(input, base) {
  try {
    const url = base === null ? new URL(input) : new URL(input, base);
    const { href, origin, protocol, username, password, host, hostname, port, pathname, search, hash } = url;
    return { input, base, href, origin, protocol, username, password, host, hostname, port, pathname, search, hash };
  } catch {
    return { input, base, failure: true };
  }
}

const cases = [];
for (let i = 0; i < 4000; ++i) {
  const relative = random() < 0.25;
  const input = addNoise(relative ? relativeInput() : absoluteInput());
  const base = relative || random() < 0.2 ? pick(bases) : null;
  cases.push(attributes(input, base));
}
const differences = JSON.parse(readFileSync(new URL("../node-differences.json", import.meta.url)));
for (const { input, base } of differences.filter((entry) => typeof entry !== "string")) {
  cases.push(attributes(input, base));
}
writeFileSync(outputPath, JSON.stringify(cases, null, 1) + "\n");
