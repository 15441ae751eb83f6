// The page global __HOST__ with core.invoke(command, args): a POST of the
// JSON arguments to the bridge scheme. The answer comes back as JSON; a
// refused or failed call rejects the promise with the framework's text.
(() => {
  if (window.__HOST__) return;
  // A call without arguments, undefined or null, sends an empty object.
  const invoke = async (command, args) => {
    let response;
    try {
      response = await fetch('ipc://localhost/' + encodeURIComponent(command), {
        method: 'POST',
        // text/plain keeps the request simple: no preflight before each call.
        headers: { 'Content-Type': 'text/plain' },
        body: JSON.stringify(args ?? {}),
      });
    } catch (error) {
      throw 'bridge unreachable: ' + String(error);
    }
    const text = await response.text();
    if (!response.ok) throw text;
    return JSON.parse(text);
  };
  Object.defineProperty(window, '__HOST__', {
    value: { core: Object.freeze({ invoke }) },
    enumerable: true,
  });
})();
