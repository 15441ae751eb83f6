// The update service's member of __HOST__.
(() => {
  const host = window.__HOST__;
  if (!host || host.updater) return;
  const invoke = host.core.invoke;
  host.updater = Object.freeze({
    check: (options = {}) => invoke('plugin:updater|check', options),
    download: (options = {}) => invoke('plugin:updater|download', options),
    downloadAndInstall: (options = {}) => invoke('plugin:updater|download_and_install', options),
    install: (options = {}) => invoke('plugin:updater|install', options),
  });
})();
