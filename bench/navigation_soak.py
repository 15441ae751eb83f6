#!/usr/bin/env python3
"""The program's own memory over many navigations. vqn-app opens its standard installation on
127.0.0.1, whose two pages load each other by themselves (location.assign: the page's own road
through the navigation hooks, the last-used rule and the page script) until a given count.

- Default: two runs of the same length under heaptrack (WebKit's allocator switched to the
  system's malloc, so that heaptrack sees its allocations), one with the navigations, one that
  stops after a few and idles. Prints the heap still in use at the end of each, the difference
  per navigation, how much of it was allocated through the project's own code, and
  heaptrack_print's diff of the two runs (the stacks that grew), each unnamed frame with its
  offset in its library, for symbolising where WebKit's debug symbols are installed.
- --rss: one run without a profiler; the program's RSS every tenth of the navigations.

Asserts nothing. Examples:
    bench/navigation_soak.py --vqn build/vqn-app -n 3000
    bench/navigation_soak.py --vqn build/vqn-app -n 1500 --road start-page --rss
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from http.server import ThreadingHTTPServer

from page_server import QuietHandler
from startup import IDENTIFIER, Bench, start_bus, start_display, tear_down

# How a page goes on to the next: after its load event (`load`), at once while it is parsed
# (`inline`: the load it interrupts never finishes), forward to the other page and back in the
# history (`history`: the way back is the back-forward cache's, a load without a request), or a
# round trip through the start page (`start-page`): the page follows a vqn: link, the shell
# opens the start page, and the benchmark presses F5 there (a real key, through XTEST), which
# reloads the start page without its link, so that it opens the standard installation again.
ROADS = {
    'load': """addEventListener('load', () => setTimeout(() => {{ step(); }}, 0));""",
    'inline': """step();""",
    'history': """addEventListener('pageshow', () => setTimeout(() => {{ step(); }}, 0));""",
    'start-page': """addEventListener('load', () => setTimeout(() => {{ step(); }}, 0));""",
}

# The count lives in the session's storage; /tick reports it where the server sees no request
# for the next page (a page restored from the back-forward cache, the start page's detour).
PAGE = """<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><title>Seite {name}</title></head>
<body><h1>Seite {name}</h1>
<script>
function step() {{
  const count = Number(sessionStorage.getItem('count') || 0) + 1;
  sessionStorage.setItem('count', count);
  if (count >= {limit}) {{ fetch('/done?n=' + count); return; }}
  if ({back} && '{name}' === 'b') {{ fetch('/tick?n=' + count); history.back(); return; }}
  if ({back} || {via_start_page}) fetch('/tick?n=' + count);
  location.assign({via_start_page} ? 'vqn://switch' : '{other}?n=' + count);
}}
{road}
</script></body></html>
"""


class LoopServer:
    """Serves /app/a and /app/b, each loading the other until `limit`; notes the last count."""

    def __init__(self, road, other_site):
        self.road = road
        # The second page on another site ("localhost"): WebKit gives it a web process of its
        # own, so each navigation swaps processes.
        self.other_host = 'localhost' if other_site else '127.0.0.1'
        self.limit = 0
        self.count = 0
        self.done = threading.Event()
        server = self

        class Handler(QuietHandler):
            def do_GET(self):
                path, _, query = self.path.partition('?')
                count = int(query[2:]) if query.startswith('n=') else 0
                if path == '/done':
                    server.count = count
                    server.done.set()
                    self.answer('text/plain', 'ok')
                elif path == '/tick':
                    server.count = count
                    self.answer('text/plain', 'ok')
                elif path in ('/app/a', '/app/b'):
                    server.count = count
                    name = path[-1]
                    other = (f'http://{server.other_host}:{server.port}/app/b' if name == 'a'
                             else f'http://127.0.0.1:{server.port}/app/a')
                    road = ROADS[server.road].format()
                    self.answer('text/html', PAGE.format(name=name, other=other, road=road,
                                                         back=str(server.road == 'history').lower(),
                                                         via_start_page=str(
                                                             server.road == 'start-page').lower(),
                                                         limit=server.limit))
                else:
                    self.send_error(404)

        self.httpd = ThreadingHTTPServer(('127.0.0.1', 0), Handler)
        self.port = self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def installation(self):
        return f'http://127.0.0.1:{self.port}/app'

    def second_page(self):
        return f'http://{self.other_host}:{self.port}/app/b'

    def close(self):
        self.httpd.shutdown()


def child_of(parent, name):
    for _ in range(200):
        for entry in os.listdir('/proc'):
            if not entry.isdigit():
                continue
            try:
                with open(f'/proc/{entry}/stat') as stat:
                    fields = stat.read()
            except OSError:
                continue
            if fields.split(' (')[1].startswith(name[:15]) and \
                    int(fields.rsplit(')', 1)[1].split()[1]) == parent:
                return int(entry)
        time.sleep(0.05)
    raise RuntimeError(f'no {name} below process {parent}')


def press_f5(env):
    # Without a window manager the program's window has the input focus of its own.
    subprocess.run(['xdotool', 'key', 'F5'], env=env, check=False, timeout=10)


def rss_kb(pid):
    with open(f'/proc/{pid}/status') as status:
        for line in status:
            if line.startswith('VmRSS:'):
                return int(line.split()[1])
    return 0


def soak(bench, server, vqn, limit, seconds, output, across=False):
    """One run: navigates `limit` times, then idles until `seconds` have passed (None: stops
    once the navigations are done). Under heaptrack into `output`, or plain (None), when the
    program's RSS is sampled every tenth of the navigations. Returns (navigations, seconds,
    RSS kB after the first page, RSS kB at the end, [(navigations, RSS kB)])."""
    server.limit = limit
    server.count = 0
    server.done.clear()
    bench.runs += 1
    first_page = server.installation() + '/a'
    home, env = bench.home(f'soak-{bench.runs}', standard=first_page)
    if across:
        # Each page an installation of its own: every navigation changes the last used one.
        with open(os.path.join(env['XDG_DATA_HOME'], IDENTIFIER, 'installations.json'),
                  'w') as file:
            json.dump({'list': [first_page, server.second_page()], 'last': first_page,
                       'standard': first_page}, file)
    command = [vqn]
    if output is not None:
        command = ['heaptrack', '-o', output, vqn]
        # WebKit's own allocator (bmalloc) takes its memory in large chunks that heaptrack does
        # not see inside; with Malloc=1 it hands every allocation to the system's malloc.
        env['Malloc'] = '1'
    started = time.monotonic()
    process = subprocess.Popen(command, env=env, start_new_session=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        program = process.pid if output is None else child_of(process.pid,
                                                               os.path.basename(vqn))
        while server.count < 1 and time.monotonic() - started < 60:
            time.sleep(0.1)
        first = rss_kb(program)
        samples = []
        deadline = time.monotonic() + 3600
        while not server.done.wait(0.05 if server.road == 'start-page' else 0.2):
            if server.road == 'start-page':
                press_f5(env)
            if server.count >= (len(samples) + 1) * limit / 10:
                samples.append((server.count, rss_kb(program)))
            if time.monotonic() > deadline:
                raise RuntimeError(f'the pages stopped at {server.count} of {limit}')
        if seconds is not None:
            time.sleep(max(0.0, started + seconds - time.monotonic()))
        time.sleep(1.0)  # the last load's work settles
        last = rss_kb(program)
        if output is not None:
            shutil.copyfile(f'/proc/{program}/maps', output + '.maps')
        took = time.monotonic() - started
        os.kill(program, 15)
        process.wait(300)
        return server.count, took, first, last, samples
    finally:
        if process.poll() is None:
            os.killpg(process.pid, 9)
            process.wait()
        shutil.rmtree(home, ignore_errors=True)


def profile_file(output):
    for suffix in ('.zst', '.gz', ''):
        if os.path.exists(output + suffix):
            return output + suffix
    raise RuntimeError(f'heaptrack wrote no {output}.*')


def leaked_bytes(printed):
    # heaptrack_print's summary line: "total memory leaked: 12.34M"
    found = re.search(r'total memory leaked: ([\d.]+)([KMGT]?)', printed)
    if not found:
        return None
    scale = {'': 1, 'K': 1e3, 'M': 1e6, 'G': 1e9, 'T': 1e12}[found.group(2)]
    return float(found.group(1)) * scale


def libraries(maps_file):
    """(start, end, offset, path) of each mapping of a file, from /proc/PID/maps."""
    mapped = []
    with open(maps_file) as maps:
        for line in maps:
            fields = line.split()
            if len(fields) == 6 and fields[5].startswith('/'):
                start, end = (int(x, 16) for x in fields[0].split('-'))
                mapped.append((start, end, int(fields[2], 16), fields[5]))
    return mapped


def with_offsets(printed, maps_file):
    """heaptrack_print's output with each unnamed frame's offset in its library."""
    mapped = libraries(maps_file)

    def offset(found):
        address = int(found.group(1), 16)
        for start, end, file_offset, path in mapped:
            if start <= address < end:
                return f'{found.group(0)} ({os.path.basename(path)}+' \
                       f'{address - start + file_offset:#x})'
        return found.group(0)
    return re.sub(r'^\s+(0x[0-9a-f]+)$', offset, printed, flags=re.M)


SCALE = {'': 1, 'K': 1e3, 'M': 1e6, 'G': 1e9}
LOOP_FRAMES = ('application.cpp:205', 'run.cpp:74', 'main.cpp:3')  # App::run, run(), main


def through_own_code(diff):
    """Of heaptrack_print's unmerged leak diff: the bytes of all stacks, and of those that pass
    through the project's code other than the main loop's frames."""
    total = own = 0.0
    for block in re.split(r'\n(?=\S)', diff):
        found = re.match(r'([-\d.]+)([KMG]?)B? leaked over -?\d+ calls from\n', block)
        if not found:
            continue
        amount = float(found.group(1)) * SCALE[found.group(2)]
        total += amount
        sources = re.findall(r'^\s+at \.\./(?:host|src)/(\S+)$', block, flags=re.M)
        if any(not source.endswith(LOOP_FRAMES) for source in sources):
            own += amount
    return total, own


def main():
    parser = argparse.ArgumentParser(description=__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--vqn', required=True)
    parser.add_argument('-n', type=int, default=3000, help='navigations of the soak run')
    parser.add_argument('--few', type=int, default=20, help='navigations of the idle run')
    parser.add_argument('--keep', help='folder for the two heaptrack files (default: temporary)')
    parser.add_argument('--compositing-default', action='store_true')
    parser.add_argument('--across', action='store_true',
                        help='the two pages are two installations (the last-used one changes)')
    parser.add_argument('--road', choices=ROADS, default='load')
    parser.add_argument('--other-site', action='store_true',
                        help='the second page on another site (a web process of its own)')
    parser.add_argument('--rss', action='store_true',
                        help='one run without a profiler: the RSS over the navigations')
    parser.add_argument('--stacks', type=int, default=15, help='grown stacks to print')
    args = parser.parse_args()

    keep = args.keep or tempfile.mkdtemp(prefix='vqn-soak-')
    os.makedirs(keep, exist_ok=True)
    xvfb, display = start_display()
    bus, address = start_bus()
    bench = Bench(args, display, address)
    server = LoopServer(args.road, args.other_site)
    try:
        if args.rss:
            plain = soak(bench, server, args.vqn, args.n, None, None, args.across)
            print(f'{plain[0]} navigations in {plain[1]:.0f} s without a profiler; the '
                  f'program\'s RSS after the first page {plain[2] / 1024:.1f} MB, then:')
            for count, rss in plain[4]:
                print(f'  after {count:>6} navigations {rss / 1024:7.1f} MB')
            print(f'  at the end {plain[3] / 1024:.1f} MB: '
                  f'{(plain[3] - plain[2]) * 1024 / plain[0]:.0f} bytes per navigation')
            return
        many = soak(bench, server, args.vqn, args.n, None, os.path.join(keep, 'many'),
                    args.across)
        few = soak(bench, server, args.vqn, args.few, many[1], os.path.join(keep, 'few'),
                   args.across)
    finally:
        server.close()
        tear_down(bench, bus, xvfb)

    many_file = profile_file(os.path.join(keep, 'many'))
    few_file = profile_file(os.path.join(keep, 'few'))
    printed = {name: subprocess.run(['heaptrack_print', '-f', file, '-p', '0', '-a', '0', '-T',
                                     '0', '-l', '0', '-n', '0', '--disable-builtin-suppressions'],
                                    capture_output=True, text=True).stdout
               for name, file in (('many', many_file), ('few', few_file))}
    in_use = {name: leaked_bytes(text) for name, text in printed.items()}
    navigations = many[0] - few[0]
    print(f'runs of {many[1]:.0f} s under heaptrack: heap in use at the end '
          f'{in_use["many"] / 1e6:.2f} MB after {many[0]} navigations, '
          f'{in_use["few"] / 1e6:.2f} MB after {few[0]}: '
          f'{(in_use["many"] - in_use["few"]) / navigations:.0f} bytes per navigation')
    print(f'RSS growth after the first page: {(many[3] - many[2]) / 1024:.1f} MB with '
          f'{many[0]} navigations, {(few[3] - few[2]) / 1024:.1f} MB with {few[0]}')
    print(f'profiles: {many_file} {few_file}')
    options = ['-l', '1', '-p', '0', '-a', '0', '-T', '0', '--disable-builtin-suppressions']
    every = subprocess.run(['heaptrack_print', '-f', many_file, '-d', few_file, '-m', '0', '-n',
                            '1000000'] + options, capture_output=True, text=True).stdout
    total, own = through_own_code(every)
    print(f'of the {total / 1e3:.0f} KB that grew, {own / 1e3:.1f} KB were allocated through the '
          "project's own code (besides the main loop's frames)")
    diff = subprocess.run(['heaptrack_print', '-f', many_file, '-d', few_file, '-n',
                           str(args.stacks), '-s', '3'] + options,
                          capture_output=True, text=True).stdout
    print(with_offsets(diff, os.path.join(keep, 'many.maps')))


if __name__ == '__main__':
    main()
