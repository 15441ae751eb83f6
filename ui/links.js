// What the start page accepts as an installation: a typed web address or a pairing link.
// Pure functions on the page's own URL parser; unusable input gives null, never an exception.

const SCHEME = /^[A-Za-z][A-Za-z0-9+.-]*:\/\//;
const CODE = /^[0-9a-f]{64}$/;
const PAIRING_PREFIXES = ['vqn://pair?', 'pair?'];

function trimmed(input) {
  return String(input ?? '').trim();
}

function parse(text) {
  try {
    return new URL(text);
  } catch {
    return null;
  }
}

export function installationUrl(input) {
  const text = trimmed(input);
  if (text === '') return null;
  const url = parse(SCHEME.test(text) ? text : `https://${text}`);
  // http and https addresses always have a host: the parser refuses them without one.
  if (url === null || (url.protocol !== 'http:' && url.protocol !== 'https:')) return null;
  return url.origin + url.pathname.replace(/\/+$/, '');
}

export function pairing(input) {
  const text = trimmed(input);
  const prefix = PAIRING_PREFIXES.find((candidate) => text.startsWith(candidate));
  if (prefix === undefined) return null;
  const params = new URLSearchParams(text.slice(prefix.length));
  const url = installationUrl(params.get('url'));
  const code = params.get('code') ?? '';
  return url !== null && CODE.test(code) ? { url, code } : null;
}

export function pairingTarget(paired) {
  return `${paired.url}/app/pair#${paired.code}`;
}

// Only addresses that parse are expected here; anything else is shown as it is.
export function label(url) {
  const parsed = parse(url);
  if (parsed === null) return String(url ?? '');
  return parsed.host + (parsed.pathname === '/' ? '' : parsed.pathname);
}
