// The opener service's member of __HOST__.
(() => {
  const host = window.__HOST__;
  if (!host || host.opener) return;
  const invoke = host.core.invoke;
  host.opener = Object.freeze({
    openUrl: (url, openWith) => invoke('plugin:opener|open_url', { url, with: openWith }),
    openPath: (path, openWith) => invoke('plugin:opener|open_path', { path, with: openWith }),
    revealItemInDir: (path) => invoke('plugin:opener|reveal_item_in_dir', { path }),
  });
})();
