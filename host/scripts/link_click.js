// Takes clicks on links that would open a new window (target "_blank", or
// Ctrl/Shift held) from the page and sends their http, https, mailto and tel
// addresses as "plugin:opener|open_url", which the bridge refuses: the click
// opens nothing.
(() => {
  const openable = new Set(['http:', 'https:', 'mailto:', 'tel:']);
  document.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.altKey || event.metaKey) return;
    const link = event.target instanceof Element ? event.target.closest('a') : null;
    if (!link || !link.href) return;
    // The link's own target, even an empty one, wins over the base element's.
    const base = document.querySelector('base[target]');
    const target = link.hasAttribute('target') ? link.getAttribute('target') : base ? base.getAttribute('target') : '';
    if (target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    let address;
    try {
      address = new URL(link.href);
    } catch {
      return;
    }
    if (!openable.has(address.protocol)) return;
    event.preventDefault();
    const host = window.__HOST__;
    if (host) host.core.invoke('plugin:opener|open_url', { url: address.href }).catch(() => {});
  });
})();
