'use strict';
// An address of another scheme reaches the system only when the user's own act in the page began
// the navigation: a page that goes there by itself, in any of the ways a page can, hands nothing
// on and stays; a real click on a mail link still does.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startWithInstallation } = require('./lib/installation-fixture');
const { page } = require('./lib/fixture-server');
const { startWindowManager, waitForWindow } = require('./lib/window-manager');
const { clickElement } = require('./lib/pointer');

const attribute = (text) => text.replaceAll('&', '&amp;').replaceAll('"', '&quot;');
const MAIL_LINK = '<a id="mail" href="mailto:user@example.com">write to us</a>';
// Marks the page's attempt as made, from the page or from a same-origin frame of it.
const TRIED = 'window.top.tried = true';
const assigns = (to) => `<script>location.href = ${JSON.stringify(to)}; ${TRIED}</script>`;

test('a page going to other schemes by itself hands nothing to the system; a real click on a mail link does', async (t) => {
  const windowManager = await startWindowManager();
  t.after(() => windowManager.close());
  const { server, app } = await startWithInstallation(t, { standard: true });
  const window = await waitForWindow('vQN', { pid: app.pid });
  const stored = app.home.installationsText();
  server.route('/app/to-mail', (req, res) => res.writeHead(302, { location: 'mailto:redirected@example.com' }).end());
  server.page('/top-navigation', page('Frame', '<script>top.location = "tel:+4930999"; parent.postMessage("tried", "*")</script>'));
  const blobPage = page("Blob", `${MAIL_LINK}${assigns("mailto:blob@example.com")}`);
  const cases = [
    // [what the page does, the page's body, the address the window stays on when not the page's]
    ...['mailto:script@example.com', 'tel:+4930123456', 'webcal://calendar.example/team.ics', 'smb://files.example/share/run.sh', 'apt:sl', 'ghelp:gnome-help'].map((to) => [
      `location.href to ${to}`,
      assigns(to),
    ]),
    ['a meta refresh to mailto:', `<meta http-equiv="refresh" content="0; url=mailto:refresh@example.com"><script>addEventListener("load", () => setTimeout(() => { ${TRIED} }))</script>`],
    ['a script to a server redirect to mailto:', `<script>location.href = "/app/to-mail"</script>`],
    ['a srcdoc frame setting top.location', `<iframe srcdoc="${attribute(`<script>top.location = "mailto:frame@example.com"; ${TRIED}</script>`)}"></iframe>`],
    [
      "a frame's form to mailto: with target _top, submitted by script",
      `<iframe srcdoc="${attribute(`<form action="mailto:form@example.com" method="post" target="_top"><input name="x" value="1"></form><script>document.forms[0].submit(); ${TRIED}</script>`)}"></iframe>`,
    ],
    [
      'a sandboxed cross-site frame allowed to navigate the top',
      `<script>addEventListener("message", () => { ${TRIED} })</script><iframe sandbox="allow-scripts allow-top-navigation" src="http://localhost:${server.port}/top-navigation"></iframe>`,
    ],
    ["a top-level blob: page", `<script>addEventListener("load", () => { location.href = URL.createObjectURL(new Blob([${JSON.stringify(blobPage).replaceAll("</", "<\\/")}], { type: "text/html" })) })</script>`, "blob:"],
    ['a loop of 300 assignments', `<script>let n = 0; const next = () => { location.href = "mailto:loop" + n + "@example.com"; if (++n < 300) setTimeout(next, 2); else ${TRIED}; }; next();</script>`],
  ];

  const expected = [];
  for (const [index, [name, body, staysOn]] of cases.entries()) {
    const address = server.url(`/app/case-${index}`);
    server.page(`/app/case-${index}`, page(name, `${MAIL_LINK}\n${body}`));
    const redirects = server.requestsFor('/app/to-mail').length;
    await app.session.navigate(address);
    await app.waitFor(
      async () => (await app.session.execute('return window.tried === true')) || server.requestsFor('/app/to-mail').length > redirects,
      { message: `${name}: the page's attempt` },
    );
    // The click's address reaches the system after anything the page began before it.
    await app.waitFor(() => app.session.execute('return document.readyState === "complete" && !!document.getElementById("mail")'), { message: `${name}: the link` });
    await clickElement(app, window, '#mail');
    expected.push('mailto:user@example.com');
    await app.waitFor(() => app.opened().length >= expected.length, { message: `${name}: the clicked mail link at the system` });
    assert.deepEqual(app.opened(), expected, name);
    const location = await app.session.execute('return location.href');
    assert.ok(staysOn ? location.startsWith(staysOn) : location === address, `${name}: the window stays, on ${location}`);
  }
  assert.equal(app.home.installationsText(), stored);
});

test('one click hands on one address, however many its page\'s handler goes to', async (t) => {
  const windowManager = await startWindowManager();
  t.after(() => windowManager.close());
  const { server, app } = await startWithInstallation(t, { standard: true });
  const window = await waitForWindow('vQN', { pid: app.pid });
  const more = ['tel:+4930123456', 'mailto:second@example.com', 'webcal://calendar.example/team.ics'];
  const handler = `location.href = "mailto:first@example.com"; ${JSON.stringify(more)}.forEach((to, i) => setTimeout(() => { location.href = to; if (i === ${more.length - 1}) ${TRIED} }, 50 * (i + 1)))`;
  server.page('/app/many', page('Many', `${MAIL_LINK}<button id="many" onclick='${handler}'>many</button>`));
  await app.session.navigate(server.url('/app/many'));

  await clickElement(app, window, '#many');
  await app.waitFor(() => app.session.execute('return window.tried === true'), { message: "the handler's last address" });
  await clickElement(app, window, '#mail');
  await app.waitFor(() => app.opened().includes('mailto:user@example.com'), { message: 'the clicked mail link at the system' });
  assert.deepEqual(app.opened(), ['mailto:first@example.com', 'mailto:user@example.com']);
});
