'use strict';
// Child processes in sessions of their own, so that everything they start can be found and
// ended: the program, WebKit's helper processes and whatever the program hands to the system.
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const { waitFor } = require('./wait');

const liveSessions = new Set();

function prefixLines(stream, prefix) {
  let pending = '';
  stream.setEncoding('utf8');
  stream.on('data', (chunk) => {
    const lines = (pending + chunk).split('\n');
    pending = lines.pop();
    for (const line of lines) process.stderr.write(`${prefix}${line}\n`);
  });
  stream.on('end', () => pending && process.stderr.write(`${prefix}${pending}\n`));
}

// Starts `command` as the leader of a new session. Its output is captured in `output` and, line
// by line with `label` in front, passed on to the test's standard error, which CTest shows when
// the test fails.
function spawnSession(command, args, { env, label = command } = {}) {
  const child = spawn(command, args, { env, detached: true, stdio: ['ignore', 'pipe', 'pipe'] });
  const run = { child, output: '', exit: null, closed: false };
  child.on('exit', (code, signal) => (run.exit = { code, signal }));
  child.on('error', (error) => (run.exit = { code: null, signal: null, error }));
  // The output is complete once the leader has ended and its pipes are closed.
  child.on('close', () => (run.closed = true));
  for (const stream of [child.stdout, child.stderr]) {
    stream.on('data', (chunk) => (run.output += chunk));
    prefixLines(stream, `[${label}] `);
  }
  if (child.pid) liveSessions.add(child.pid);
  return run;
}

// State, parent, process group and session of a process, or null when it is gone.
function processStat(pid) {
  let stat;
  try {
    stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
  } catch {
    return null;
  }
  // The command name may hold blanks and parentheses: fields are counted after the last ")".
  const [state, ppid, pgid, sid] = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
  return { state, ppid: Number(ppid), pgid: Number(pgid), sid: Number(sid) };
}

// Zombies count as ended, since nothing here reaps orphans.
function isRunning(pid) {
  const stat = processStat(pid);
  return stat !== null && stat.state !== 'Z';
}

// Processes of session `sid` that have not ended.
function sessionMembers(sid) {
  const members = [];
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const stat = processStat(entry);
    if (stat && stat.state !== 'Z' && stat.sid === sid) members.push({ pid: Number(entry), pgid: stat.pgid });
  }
  return members;
}

function signalGroups(sid, signal) {
  for (const pgid of new Set(sessionMembers(sid).map((member) => member.pgid))) {
    try {
      process.kill(-pgid, signal);
    } catch {
      // The group ended meanwhile.
    }
  }
}

// Ends every process group of the session: politely first, then by force.
async function killSession(sid) {
  signalGroups(sid, 'SIGTERM');
  try {
    await waitFor(() => sessionMembers(sid).length === 0, { timeout: 3000, message: `session ${sid} to end` });
  } catch {
    signalGroups(sid, 'SIGKILL');
    await waitFor(() => sessionMembers(sid).length === 0, { timeout: 5000, message: `session ${sid} to end after SIGKILL` });
  }
  liveSessions.delete(sid);
}

// Last resort when the test process ends without its teardown (a failed hook, a signal).
process.on('exit', () => {
  for (const sid of liveSessions) signalGroups(sid, 'SIGKILL');
});
for (const signal of ['SIGINT', 'SIGTERM', 'SIGHUP']) {
  process.on(signal, () => process.exit(128 + require('node:os').constants.signals[signal]));
}

// A port on 127.0.0.1 that was free a moment ago; the caller must cope with losing a race for it.
function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

module.exports = { spawnSession, killSession, sessionMembers, isRunning, freePort };
