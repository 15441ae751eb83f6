'use strict';
// The web processes of a running program: WebKit starts them as its children.
const fs = require('node:fs');

function stat(pid) {
  try {
    const text = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
    const name = text.slice(text.indexOf('(') + 1, text.lastIndexOf(')'));
    const [state, ppid] = text.slice(text.lastIndexOf(')') + 2).split(' ');
    return { name, state, ppid: Number(ppid) };
  } catch {
    return null;
  }
}

// Process ids of the program's live web processes.
function webProcesses(programPid) {
  return fs
    .readdirSync('/proc')
    .filter((entry) => /^\d+$/.test(entry))
    .filter((entry) => {
      const process = stat(entry);
      return process && process.ppid === programPid && process.state !== 'Z' && process.name.startsWith('WebKitWebProces');
    })
    .map(Number);
}

// Ends every web process of the program at once, as a crash or the out-of-memory killer does.
function endWebProcesses(programPid) {
  const pids = webProcesses(programPid);
  for (const pid of pids) process.kill(pid, 'SIGKILL');
  return pids;
}

module.exports = { webProcesses, endWebProcesses };
