import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installationUrl, label, pairing, pairingTarget } from './links.js';

const CODE = '0123456789abcdef'.repeat(4);

test('installationUrl reduces a typed address to scheme, host, port and path', () => {
  const cases = [
    ['vqn.morvanti.de', 'https://vqn.morvanti.de'],
    ['  https://vqn.morvanti.de/  ', 'https://vqn.morvanti.de'],
    ['\u00a0\u3000https://vqn.morvanti.de\r\n\u2028', 'https://vqn.morvanti.de'],
    ['http://localhost:8080/', 'http://localhost:8080'],
    ['https://vqn.morvanti.de/kunde/', 'https://vqn.morvanti.de/kunde'],
    ['HTTPS://VQN.Morvanti.DE/Kunde', 'https://vqn.morvanti.de/Kunde'],
    ['https://anna:geheim@vqn.morvanti.de/kunde?a=1#b', 'https://vqn.morvanti.de/kunde'],
    ['https://vqn.morvanti.de///', 'https://vqn.morvanti.de'],
    ['https://vqn.morvanti.de:443/kunde//', 'https://vqn.morvanti.de/kunde'],
    ['http://vqn.morvanti.de:443', 'http://vqn.morvanti.de:443'],
    ['https://vqn.morvanti.de/a/../b/./c', 'https://vqn.morvanti.de/b/c'],
    ['https://vqn.morvanti.de/a b', 'https://vqn.morvanti.de/a%20b'],
    ['münchen.de', 'https://xn--mnchen-3ya.de'],
    ['[::1]:8080/', 'https://[::1]:8080'],
    ['localhost:8080/kunde', 'https://localhost:8080/kunde'],
  ];
  for (const [input, expected] of cases) assert.equal(installationUrl(input), expected, input);
});

test('installationUrl refuses what is no usable http or https address', () => {
  const cases = ['', '   \n', null, undefined, 'javascript:alert(1)', 'ftp://vqn.morvanti.de', 'https://',
    'vqn://switch', 'file:///etc/passwd', 'https:vqn.morvanti.de', 'https://vqn morvanti.de', 'https://[::1'];
  for (const input of cases) assert.equal(installationUrl(input), null, String(input));
});

test('pairing reads url and code from a pairing link in both forms', () => {
  const query = `url=${encodeURIComponent('https://vqn.morvanti.de/kunde/')}&code=${CODE}`;
  const expected = { url: 'https://vqn.morvanti.de/kunde', code: CODE };
  const cases = [
    [`vqn://pair?${query}`, expected],
    [`pair?${query}`, expected],
    [`  pair?${query}\n`, expected],
    [`pair??${query}`, expected],
    [`pair?code=${CODE}&url=vqn.morvanti.de&extra=1`, { url: 'https://vqn.morvanti.de', code: CODE }],
    [`pair?url=vqn.morvanti.de&url=ftp://x&code=${CODE}&code=x`, { url: 'https://vqn.morvanti.de', code: CODE }],
    [`pair?url=vqn.morvanti.de/a+b&code=${CODE}`, { url: 'https://vqn.morvanti.de/a%20b', code: CODE }],
  ];
  for (const [input, result] of cases) assert.deepEqual(pairing(input), result, input);
});

test('pairing refuses links with a wrong prefix, address or code', () => {
  const url = 'url=vqn.morvanti.de';
  const cases = [
    'https://vqn.morvanti.de',
    `VQN://pair?${url}&code=${CODE}`,
    `Pair?${url}&code=${CODE}`,
    `vqn://switch?${url}&code=${CODE}`,
    'pair?',
    `pair?code=${CODE}`,
    `pair?${url}`,
    `pair?${url}&code=abc`,
    `pair?${url}&code=${CODE.toUpperCase()}`,
    `pair?${url}&code=${CODE.slice(1)}`,
    `pair?${url}&code=${CODE}0`,
    `pair?${url}&code=${CODE}#x`,
    `pair?url=${encodeURIComponent('javascript:alert(1)')}&code=${CODE}`,
    `pair?url=&code=${CODE}`,
    null,
  ];
  for (const input of cases) assert.equal(pairing(input), null, String(input));
});

test('pairingTarget carries the code in the fragment of the pairing page', () => {
  assert.equal(pairingTarget({ url: 'https://vqn.morvanti.de', code: CODE }), `https://vqn.morvanti.de/app/pair#${CODE}`);
  assert.equal(pairingTarget({ url: 'https://vqn.morvanti.de/kunde', code: CODE }),
    `https://vqn.morvanti.de/kunde/app/pair#${CODE}`);
});

test('label names an installation by host, port and path', () => {
  const cases = [
    ['https://vqn.morvanti.de', 'vqn.morvanti.de'],
    ['http://vqn.morvanti.de', 'vqn.morvanti.de'],
    ['http://localhost:8080', 'localhost:8080'],
    ['https://vqn.morvanti.de/kunde', 'vqn.morvanti.de/kunde'],
    ['https://xn--mnchen-3ya.de', 'xn--mnchen-3ya.de'],
    ['http://[::1]:8080', '[::1]:8080'],
    ['kein Link', 'kein Link'],
  ];
  for (const [url, expected] of cases) assert.equal(label(url), expected, url);
});
