// The dialog service's member of __HOST__.
(() => {
  const host = window.__HOST__;
  if (!host || host.dialog) return;
  const invoke = host.core.invoke;
  host.dialog = Object.freeze({
    message: (message, options = {}) => invoke('plugin:dialog|message', { message, ...options }),
    open: (options = {}) => invoke('plugin:dialog|open', { options }),
    save: (options = {}) => invoke('plugin:dialog|save', { options }),
  });
})();
