// Runs in an isolated script world inside every frame but the top one: tells
// the host which link a user really clicked there, so that a navigation the
// click begins can be told from one the frame's scripts start on their own.
// Page scripts can neither reach this world nor forge a trusted click.
(() => {
  if (window === window.top) return;
  document.addEventListener(
    'click',
    (event) => {
      if (!event.isTrusted || event.button !== 0) return;
      const link = event.target instanceof Element ? event.target.closest('a[href], area[href]') : null;
      if (!link || !link.href) return;
      window.webkit.messageHandlers.hostFrameClick.postMessage(link.href);
    },
    true,
  );
})();
