"""The local installation page the benchmark opens: a small login page (HTML, styles, script,
about 6 KB) on 127.0.0.1. /r/RUN is the page of run RUN; it asks for /ready/RUN once the first
frame after its load event is painted (two animation frames after load), and the server notes
the time it arrives."""

import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

STYLE = """
body { margin: 0; font: 15px/1.5 sans-serif; background: #eef1f4; color: #222; }
.card { width: 360px; margin: 80px auto; background: #fff; border-radius: 8px; padding: 32px;
        box-shadow: 0 2px 12px rgba(0,0,0,.12); }
h1 { font-size: 22px; margin: 0 0 16px; color: #2f3b48; }
label { display: block; margin: 12px 0 4px; color: #555; }
input { width: 100%; box-sizing: border-box; height: 38px; border: 1px solid #c8ced6;
        border-radius: 4px; padding: 0 10px; }
button { margin-top: 20px; width: 100%; height: 40px; border: 0; border-radius: 4px;
         background: #2e7d32; color: #fff; font-weight: 600; }
.note { color: #777; font-size: 13px; margin-top: 16px; }
""" + "".join(f".pad{i} {{ padding: {i}px; }}\n" for i in range(60))

SCRIPT = """
const run = location.pathname.split('/')[2];
addEventListener('load', () => requestAnimationFrame(() => requestAnimationFrame(() => {
  fetch('/ready/' + run, { cache: 'no-store' });
})));
document.addEventListener('DOMContentLoaded', () => {
  document.querySelector('form').addEventListener('submit', (event) => event.preventDefault());
});
""" + "".join(f"function unused{i}(a) {{ return a * {i} + {i}; }}\n" for i in range(60))

PAGE = """<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>Anmelden</title>
<link rel="stylesheet" href="/page.css"><script src="/page.js"></script></head>
<body><div class="card"><h1>Anmelden</h1>
<form><label for="user">Benutzername</label><input id="user" autocomplete="username">
<label for="password">Passwort</label><input id="password" type="password">
<button type="submit">Anmelden</button></form>
<p class="note">Dies ist eine Testseite für den Start der App.</p></div></body></html>
"""


class QuietHandler(BaseHTTPRequestHandler):
    """A handler that logs nothing and answers whole texts that no cache keeps."""

    def log_message(self, *args):
        pass

    def answer(self, kind, text):
        body = text.encode()
        try:
            self.send_response(200)
            self.send_header('Content-Type', kind + '; charset=utf-8')
            self.send_header('Content-Length', str(len(body)))
            self.send_header('Cache-Control', 'no-store')
            self.end_headers()
            self.wfile.write(body)
        except (BrokenPipeError, ConnectionResetError):
            pass  # a request the page's next navigation cut off


class PageServer:
    def __init__(self):
        self.ready = {}
        self.requested = {}  # run -> time of the first request for its page
        self.arrived = threading.Condition()
        server = self

        class Handler(QuietHandler):
            def do_GET(self):
                now = time.monotonic()
                path = self.path.split('?')[0]
                if path.startswith('/ready/'):
                    with server.arrived:
                        server.ready.setdefault(path[len('/ready/'):], now)
                        server.arrived.notify_all()
                    self.answer('text/plain', 'ok')
                elif path == '/page.css':
                    self.answer('text/css', STYLE)
                elif path == '/page.js':
                    self.answer('text/javascript', SCRIPT)
                elif path.startswith('/r/'):
                    server.requested.setdefault(path.split('/')[2], now)
                    self.answer('text/html', PAGE)
                else:
                    self.send_error(404)

        self.httpd = ThreadingHTTPServer(('127.0.0.1', 0), Handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def url(self, run):
        return f'http://127.0.0.1:{self.port}/r/{run}'

    def wait_ready(self, run, timeout):
        """The time the page of `run` reported ready, or None after `timeout` seconds."""
        deadline = time.monotonic() + timeout
        with self.arrived:
            while run not in self.ready:
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.arrived.wait(left)
            return self.ready[run]

    def close(self):
        self.httpd.shutdown()
