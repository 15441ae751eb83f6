'use strict';
// An app link that a page follows on its own, with no second start, brings the main window to the
// front from behind another program's window and shows the start page with the list.
const { test } = require('node:test');
const assert = require('node:assert/strict');
const { startWithInstallation } = require('./lib/installation-fixture');
const { startPageView } = require('./lib/start-page');
const { startWindowManager, waitForWindow, showOtherWindow, inFront } = require('./lib/window-manager');

test('a page that follows an app link later brings the window back to the front', async (t) => {
  const windowManager = await startWindowManager();
  t.after(() => windowManager.close());
  const { server, app } = await startWithInstallation(t, { standard: true });
  const mainWindow = await waitForWindow('vQN', { pid: app.pid });

  const other = await showOtherWindow();
  t.after(() => other.close());
  assert.equal(await inFront(mainWindow), false);
  // The page's own script follows the link while another program is in front.
  await app.session.execute(`setTimeout(() => { location.href = 'vqn://switch'; }, 0);`);

  await app.waitFor(() => inFront(mainWindow), { timeout: 5000, message: 'the main window in front' });
  const view = await startPageView(app);
  assert.deepEqual(view.list, [`127.0.0.1:${server.port}/app`]);
});
