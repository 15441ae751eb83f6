'use strict';
// One hermetic run of the program under WebKitWebDriver, and runs of the program on its own.
const fs = require('node:fs');
const path = require('node:path');
const { setTimeout: delay } = require('node:timers/promises');
const { HermeticHome } = require('./hermetic');
const { spawnSession, killSession, freePort, isRunning } = require('./processes');
const { Session } = require('./webdriver');
const { waitFor } = require('./wait');

const START_PAGE = 'app://localhost/index.html';
const DRIVER_PORT_ATTEMPTS = 5;
const LAUNCH = path.join(__dirname, 'launch');

function requiredEnv(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set: run the end-to-end tests through CTest or tests/e2e/run-test`);
  return value;
}

// WebKitWebDriver on a free port; when another process takes the port first, the driver ends
// at once and the next port is tried.
async function startDriver(env) {
  for (let attempt = 1; ; attempt++) {
    const port = await freePort();
    const run = spawnSession('WebKitWebDriver', [`--port=${port}`], { env, label: 'driver' });
    const baseUrl = `http://127.0.0.1:${port}`;
    try {
      await waitFor(
        async () => {
          if (run.exit) throw Object.assign(new Error(`WebKitWebDriver ended: ${JSON.stringify(run.exit)}`), { ended: true });
          const response = await fetch(`${baseUrl}/status`, { signal: AbortSignal.timeout(1000) });
          return response.ok;
        },
        { timeout: 10_000, message: 'WebKitWebDriver to answer' },
      );
      return { run, baseUrl };
    } catch (error) {
      await killSession(run.child.pid);
      if (!run.exit || attempt >= DRIVER_PORT_ATTEMPTS) throw error;
    }
  }
}

function launchedPid(pidFile) {
  try {
    return Number(fs.readFileSync(pidFile, 'utf8'));
  } catch {
    return null;
  }
}

// Creates the session, failing at once when the program ends before it connects: the driver
// itself would wait for it until the request times out.
async function createSession(baseUrl, capabilities, pidFile) {
  let settled = false;
  const creating = Session.create(baseUrl, capabilities).finally(() => (settled = true));
  const watching = (async () => {
    while (!settled) {
      const pid = launchedPid(pidFile);
      if (pid && !isRunning(pid)) throw new Error('the program ended before its WebDriver session started (its output is above)');
      await delay(50);
    }
  })();
  await Promise.race([creating, watching]);
  return creating;
}

class App {
  constructor(home, driver, session, pid) {
    this.home = home;
    this.driver = driver;
    this.session = session;
    this.pid = pid;
  }

  // Calls a native command from the current page, without arguments when `args` is undefined;
  // resolves to {value} or {error: text}.
  invoke(command, args) {
    return this.session.executeAsync(
      `const [command, argsGiven, args, done] = arguments;
       const text = (e) => (typeof e === 'string' ? e : e && e.message !== undefined ? String(e.message) : String(e));
       try {
         const invoke = window.__HOST__.core.invoke;
         (argsGiven ? invoke(command, args) : invoke(command)).then((value) => done({ value }), (e) => done({ error: text(e) }));
       } catch (e) {
         done({ error: 'invoke threw: ' + text(e) });
       }`,
      [command, args !== undefined, args ?? null],
    );
  }

  // Waits until the current document's address starts with `prefix` and it has loaded.
  waitForPage(prefix, { timeout = 15_000 } = {}) {
    return waitFor(
      async () => {
        const url = await this.session.execute('return document.readyState === "complete" ? location.href : null');
        return url !== null && url.startsWith(prefix) && url;
      },
      { timeout, message: `a loaded page at ${prefix}` },
    );
  }

  readInstallations() {
    return this.home.readInstallations();
  }

  opened() {
    return this.home.opened();
  }

  waitFor(condition, options) {
    return waitFor(condition, options);
  }

  // Ends the program and the driver and removes the private home, whatever state they are in.
  async close() {
    try {
      if (this.session) await this.session.delete(5000).catch(() => {});
    } finally {
      try {
        await killSession(this.driver.run.child.pid);
      } finally {
        this.home.remove();
      }
    }
  }
}

// Starts the automation build of the program (or `binary`) with exactly `args`, in a private
// home seeded with `installations`, and waits until its start page has loaded unless
// `startPage` is false. `env` overrides variables of the program's environment; `prepareHome`
// gets the home before the program starts.
async function startApp({ args = [], installations, env, binary, startPage = true, prepareHome } = {}) {
  const home = new HermeticHome({ installations });
  prepareHome?.(home);
  const pidFile = path.join(home.root, 'program.pid');
  let driver;
  let app;
  try {
    driver = await startDriver(home.env({ ...env, VQN_E2E_PID_FILE: pidFile }));
    const program = path.resolve(binary ?? requiredEnv('VQN_APP_WEBDRIVER'));
    const capabilities = {
      'webkitgtk:browserOptions': { binary: LAUNCH, args: [program, ...args] },
      timeouts: { script: 10_000, pageLoad: 20_000, implicit: 0 },
    };
    const session = await createSession(driver.baseUrl, capabilities, pidFile);
    app = new App(home, driver, session, launchedPid(pidFile));
    if (startPage) await app.waitForPage(START_PAGE);
    return app;
  } catch (error) {
    if (app) await app.close();
    else {
      if (driver) await killSession(driver.run.child.pid);
      home.remove();
    }
    throw error;
  }
}

// Runs the product build (or `binary`) with `args` until it ends, bounded by `timeout`, and
// resolves to {code, signal, stdout, stderr}. It runs in `home` when given (a second start next
// to a running app), else in a private home of its own that is removed afterwards.
async function runProgram({ args = [], env, binary, home, installations, timeout = 15_000 } = {}) {
  const ownHome = home ? null : new HermeticHome({ installations });
  const run = spawnSession(path.resolve(binary ?? requiredEnv('VQN_APP')), args, { env: (home ?? ownHome).env(env), label: 'program' });
  let stdout = '';
  let stderr = '';
  run.child.stdout.on('data', (chunk) => (stdout += chunk));
  run.child.stderr.on('data', (chunk) => (stderr += chunk));
  try {
    await waitFor(() => run.exit, { timeout, message: 'the program to end' });
    if (run.exit.error) throw run.exit.error;
    await killSession(run.child.pid);
    await waitFor(() => run.closed, { timeout: 5000, message: "the program's output to close" });
    return { code: run.exit.code, signal: run.exit.signal, stdout, stderr };
  } finally {
    await killSession(run.child.pid);
    ownHome?.remove();
  }
}

module.exports = { startApp, runProgram, START_PAGE };
