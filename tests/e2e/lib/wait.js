'use strict';
const { setTimeout: delay } = require('node:timers/promises');

// Polls `condition` until it returns a truthy value, which is returned; a thrown error counts
// as "not yet". Fails after `timeout` ms with `message` and the last error seen.
async function waitFor(condition, { timeout = 10_000, interval = 50, message = 'condition' } = {}) {
  const deadline = Date.now() + timeout;
  let lastError;
  for (;;) {
    try {
      const value = await condition();
      if (value) return value;
      lastError = undefined;
    } catch (error) {
      lastError = error;
    }
    if (Date.now() >= deadline) {
      const detail = lastError ? `; last error: ${lastError.message}` : '';
      throw new Error(`timed out after ${timeout} ms waiting for ${message}${detail}`);
    }
    await delay(interval);
  }
}

module.exports = { waitFor };
