// Runs in every finished page of a known installation, after the line that
// sets window.__VQN_APP__. Acts once per document and only in the top window.
(function () {
  "use strict";

  const app = window.__VQN_APP__;
  if (window.top !== window || !app || window.__vqnAppReady) return;
  window.__vqnAppReady = true;

  // The server sees this on later requests; the event serves pages that must
  // know at once.
  document.cookie =
    "vqn_app=" + encodeURIComponent(app.platform + "/" + app.version) +
    "; path=/; max-age=31536000; SameSite=Lax" +
    (location.protocol === "https:" ? "; Secure" : "");
  window.dispatchEvent(new Event("vqn-app-ready"));

  if (app.platform !== "ios" && app.platform !== "android") return;

  // Adopted, not placed in the head: the installation's in-page navigation
  // swaps the head. The values equal the installation's own rules.
  adopt(
    ".vqn-shell-sidebar { padding-top: env(safe-area-inset-top); }\n" +
      "body:not(:has(.vqn-shell)) { padding: env(safe-area-inset-top) " +
      "env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left); }"
  );

  // Phone web views have no second window: new-tab links load in this one.
  document.addEventListener(
    "click",
    function (event) {
      const link = event.target instanceof Element ? event.target.closest('a[target="_blank"]') : null;
      if (!link || !link.href || event.defaultPrevented) return;
      event.preventDefault();
      location.assign(link.href);
    },
    true
  );

  window.open = function (address) {
    if (address) {
      try {
        location.assign(new URL(address, location.href).href);
      } catch (error) {
        // An address that does not resolve opens nothing, as a blocked window would.
      }
    }
    return null;
  };

  if (document.getElementById("vqn-app-switch")) return;
  const shell = document.querySelector(".vqn-shell");
  // Such pages have their own back and forward arrows and list the other installations.
  if (shell && document.querySelector('[data-vqn="app-installations"]')) return;

  // The open menu sheet has its own footer where the buttons sit.
  adopt("body.vqn-shell-sheet-open :is(#vqn-app-back, #vqn-app-switch) { display: none !important; }");

  const hasBack = history.length > 1 && !shell;
  if (hasBack) {
    make("vqn-app-back", "#", "Zurück", ["M15 6l-6 6l6 6"], 12).addEventListener("click", function (event) {
      event.preventDefault();
      history.back();
    });
  }
  // The shell's link handling brings the start page back for this address.
  make("vqn-app-switch", "vqn://switch", "Installation wechseln", ["M7 10h14l-4 -4", "M17 14h-14l4 4"], hasBack ? 60 : 12);

  function adopt(rules) {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(rules);
    document.adoptedStyleSheets = [...document.adoptedStyleSheets, sheet];
  }

  function make(id, href, label, paths, left) {
    const link = document.createElement("a");
    link.id = id;
    link.href = href;
    link.title = label;
    link.setAttribute("aria-label", label);
    link.appendChild(icon(paths));
    const style = {
      position: "fixed",
      left: "calc(" + left + "px + env(safe-area-inset-left))",
      bottom: "calc(12px + env(safe-area-inset-bottom))",
      "z-index": "1030",
      display: "flex",
      "align-items": "center",
      "justify-content": "center",
      width: "40px",
      height: "40px",
      "border-radius": "50%",
      background: "#206bc4",
      color: "#fff",
      "box-shadow": "0 2px 8px rgba(0,0,0,.25)",
      opacity: ".85",
    };
    for (const [property, value] of Object.entries(style)) link.style.setProperty(property, value);
    document.body.appendChild(link);
    return link;
  }

  function icon(paths) {
    const namespace = "http://www.w3.org/2000/svg";
    const svg = document.createElementNS(namespace, "svg");
    const attributes = {
      width: "20",
      height: "20",
      viewBox: "0 0 24 24",
      fill: "none",
      stroke: "currentColor",
      "stroke-width": "2",
      "stroke-linecap": "round",
      "stroke-linejoin": "round",
      "aria-hidden": "true",
    };
    for (const [name, value] of Object.entries(attributes)) svg.setAttribute(name, value);
    for (const d of paths) {
      const path = document.createElementNS(namespace, "path");
      path.setAttribute("d", d);
      svg.appendChild(path);
    }
    return svg;
  }
})();
