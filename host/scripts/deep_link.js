// The URL-scheme service's member of __HOST__.
(() => {
  const host = window.__HOST__;
  if (!host || host.deepLink) return;
  const invoke = host.core.invoke;
  host.deepLink = Object.freeze({
    getCurrent: () => invoke('plugin:deep-link|get_current'),
    isRegistered: (protocol) => invoke('plugin:deep-link|is_registered', { protocol }),
    register: (protocol) => invoke('plugin:deep-link|register', { protocol }),
    unregister: (protocol) => invoke('plugin:deep-link|unregister', { protocol }),
  });
})();
