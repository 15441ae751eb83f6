'use strict';
// Short-lived helper commands (xdotool, xprop, gdbus) that answer at once: a bound only keeps a
// wedged server from hanging the test.
const { execFile } = require('node:child_process');

const TOOL_TIMEOUT_MS = 5000;

// Runs `command` and resolves to {code, stdout}. A failing exit code is an answer (xdotool search
// ends with 1 when it finds nothing); a missing command or a timeout is an error.
function runTool(command, args, { env } = {}) {
  return new Promise((resolve, reject) => {
    execFile(command, args, { env, timeout: TOOL_TIMEOUT_MS, encoding: 'utf8' }, (error, stdout, stderr) => {
      if (error && typeof error.code !== 'number') {
        reject(new Error(`${command} ${args.join(' ')} failed: ${error.message} ${stderr}`));
      } else {
        resolve({ code: error ? error.code : 0, stdout, stderr });
      }
    });
  });
}

// Runs `command` and resolves to its output; any failure is an error.
async function tool(command, args, options) {
  const { code, stdout, stderr } = await runTool(command, args, options);
  if (code !== 0) throw new Error(`${command} ${args.join(' ')} ended with ${code}: ${stderr}`);
  return stdout;
}

module.exports = { runTool, tool };
