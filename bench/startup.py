"""vqn-app against a bare WebKitGTK window (and Chromium's --app window where it is installed):
start -> first paint of the same local page and the memory of the whole process tree, in
alternated runs on one Xvfb display and one session bus; then the second start to the pairing
card shown in the first, and one change of the installations store. Prints medians and ratios;
asserts no timing. Run through bench/run."""

import argparse
import ctypes
import json
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from page_server import PageServer

IDENTIFIER = 'de.morvanti.vqn'
PAIRING_CODE = 'a1' * 32
# The pairing card's frame and its "Verbinden" button; nothing else on screen has this colour.
CARD_PIXEL = bytes([0xc4, 0x6b, 0x20])  # #206bc4 as Xvfb stores it: blue, green, red


def start_display():
    # A display number of its own, far from the low ones that other test runs on this machine
    # take; Xvfb answers on the pipe once it accepts clients.
    for number in random.sample(range(300, 900), 50):
        if os.path.exists(f'/tmp/.X{number}-lock') or os.path.exists(f'/tmp/.X11-unix/X{number}'):
            continue
        read, write = os.pipe()
        xvfb = subprocess.Popen(['Xvfb', f':{number}', '-displayfd', str(write), '-screen', '0',
                                 '1280x900x24', '-nolisten', 'tcp'], pass_fds=[write],
                                stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            if pipe.readline().strip() == str(number):
                return xvfb, f':{number}'
        xvfb.wait()
    raise RuntimeError('no free display for Xvfb')


def start_bus():
    # The end-to-end tests' bus: no activatable services, so no portal that cannot reach the
    # display holds a start up for its activation time-out.
    config = os.path.join(os.path.dirname(__file__), '..', 'tests', 'e2e', 'session-bus.conf')
    bus = subprocess.Popen(['dbus-daemon', f'--config-file={config}', '--nofork',
                            '--print-address=1'],
                           stdout=subprocess.PIPE, text=True)
    return bus, bus.stdout.readline().strip()


class Screen:
    """Reads the display's pixels through Xlib, a few milliseconds a look."""

    class XImage(ctypes.Structure):
        _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                    ('format', ctypes.c_int), ('data', ctypes.c_void_p),
                    ('byte_order', ctypes.c_int), ('bitmap_unit', ctypes.c_int),
                    ('bitmap_bit_order', ctypes.c_int), ('bitmap_pad', ctypes.c_int),
                    ('depth', ctypes.c_int), ('bytes_per_line', ctypes.c_int)]

    def __init__(self, display, width=1280, height=900):
        self.x = ctypes.cdll.LoadLibrary('libX11.so.6')
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        image_args = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                      ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XGetImage.restype = ctypes.POINTER(self.XImage)
        self.x.XGetImage.argtypes = image_args
        self.x.XGetSubImage.restype = ctypes.POINTER(self.XImage)
        self.x.XGetSubImage.argtypes = image_args + [ctypes.POINTER(self.XImage), ctypes.c_int,
                                                     ctypes.c_int]
        self.dpy = self.x.XOpenDisplay(display.encode())
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self.size = (width, height)
        self.image = self.x.XGetImage(self.dpy, self.root, 0, 0, width, height, 0xffffffff, 2)

    def pixels(self):
        width, height = self.size
        self.x.XGetSubImage(self.dpy, self.root, 0, 0, width, height, 0xffffffff, 2, self.image,
                            0, 0)
        image = self.image.contents
        return ctypes.string_at(image.data, image.bytes_per_line * image.height)

    def shows(self, pattern):
        data = self.pixels()
        at = data.find(pattern)
        while at != -1 and at % 4 != 0:
            at = data.find(pattern, at + 1)
        return at != -1


def process_tree(root):
    children = {}
    for entry in os.listdir('/proc'):
        if not entry.isdigit():
            continue
        try:
            with open(f'/proc/{entry}/stat') as stat:
                parent = int(stat.read().rsplit(')', 1)[1].split()[1])
        except (OSError, IndexError, ValueError):
            continue
        children.setdefault(parent, []).append(int(entry))
    tree, todo = [], [root]
    while todo:
        pid = todo.pop()
        tree.append(pid)
        todo.extend(children.get(pid, []))
    return tree


def pss_mb(root):
    total = 0
    for pid in process_tree(root):
        try:
            with open(f'/proc/{pid}/smaps_rollup') as rollup:
                for line in rollup:
                    if line.startswith('Pss:'):
                        total += int(line.split()[1])
        except OSError:
            pass
    return total / 1024


def stop(process):
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(5)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()


class Bench:
    def __init__(self, args, display, bus):
        self.args = args
        self.display = display
        self.bus = bus
        self.server = PageServer()
        self.runs = 0
        self.scratch = tempfile.mkdtemp(prefix='vqn-bench-')

    def home(self, run, standard=None):
        home = os.path.join(self.scratch, run)
        data = os.path.join(home, '.local', 'share')
        env = dict(os.environ, HOME=home, DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=self.bus,
                   XDG_DATA_HOME=data, XDG_CONFIG_HOME=os.path.join(home, '.config'),
                   XDG_CACHE_HOME=os.path.join(home, '.cache'),
                   XDG_RUNTIME_DIR=os.path.join(home, 'runtime'))
        os.makedirs(env['XDG_RUNTIME_DIR'], mode=0o700)
        env.pop('WAYLAND_DISPLAY', None)
        # No accessibility bus: one left behind by an earlier run's program can hold the next
        # start for D-Bus's time-out. The same for every program.
        env['NO_AT_BRIDGE'] = '1'
        if self.args.compositing_default:
            env['WEBKIT_DISABLE_COMPOSITING_MODE'] = '0'
        if standard is not None:
            store = os.path.join(data, IDENTIFIER)
            os.makedirs(store)
            with open(os.path.join(store, 'installations.json'), 'w') as file:
                json.dump({'list': [standard], 'last': standard, 'standard': standard}, file)
        return home, env

    def command(self, program, url, home):
        if program == 'vqn':
            return [self.args.vqn]
        if program == 'bare':
            return [self.args.bare, url]
        return ['chromium', '--no-sandbox', '--disable-gpu', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
                f'--user-data-dir={home}/profile', '--window-size=1280,860', f'--app={url}']

    def start(self, program):
        """One cold start of `program` on a fresh home: (ms to first paint, PSS MB, ms to the
        first request for the page)."""
        self.runs += 1
        run = f'{program}-{self.runs}'
        url = self.server.url(run)
        home, env = self.home(run, standard=url if program == 'vqn' else None)
        started = time.monotonic()
        process = subprocess.Popen(self.command(program, url, home), env=env,
                                   start_new_session=True, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            ready = self.server.wait_ready(run, 30)
            if ready is None:
                raise RuntimeError(f'{program} showed no page within 30 s')
            time.sleep(1.5)
            requested = self.server.requested[run]
            return (ready - started) * 1000, pss_mb(process.pid), (requested - started) * 1000
        finally:
            stop(process)
            shutil.rmtree(home, ignore_errors=True)

    def second_start(self, screen):
        """A second vqn-app with a pairing link: (ms until the card shows in the first's window,
        ms until the second process ended)."""
        self.runs += 1
        run = f'second-{self.runs}'
        url = self.server.url(run)
        home, env = self.home(run, standard=url)
        first = subprocess.Popen([self.args.vqn], env=env, start_new_session=True,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            if self.server.wait_ready(run, 30) is None:
                raise RuntimeError('the first vqn-app showed no page within 30 s')
            time.sleep(1.0)
            if screen.shows(CARD_PIXEL):
                raise RuntimeError('the card colour is on screen before the second start')
            link = f'vqn://pair?url={url}&code={PAIRING_CODE}'
            started = time.monotonic()
            second = subprocess.Popen([self.args.vqn, link], env=env, stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
            ended = None
            while not screen.shows(CARD_PIXEL):
                if ended is None and second.poll() is not None:
                    ended = time.monotonic()
                if time.monotonic() - started > 10:
                    raise RuntimeError('no pairing card within 10 s of the second start')
            shown = time.monotonic()
            second.wait(10)
            if ended is None:
                ended = shown
            return (shown - started) * 1000, (ended - started) * 1000
        finally:
            stop(first)
            shutil.rmtree(home, ignore_errors=True)

    def store_change(self, length):
        folder = os.path.join(self.scratch, f'store-{length}')
        answer = subprocess.run([self.args.store_change, folder, str(length)], check=True,
                                capture_output=True, text=True)
        return float(answer.stdout)


def tear_down(bench, bus, xvfb):
    """Ends what a run started: the page server, the scratch home, the session bus, the display."""
    bench.server.close()
    shutil.rmtree(bench.scratch, ignore_errors=True)
    bus.terminate()
    xvfb.terminate()
    bus.wait()
    xvfb.wait()


def median(values):
    return statistics.median(values)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--vqn', required=True)
    parser.add_argument('--bare', required=True)
    parser.add_argument('--store-change', required=True)
    parser.add_argument('-n', type=int, default=9, help='alternated runs per program')
    parser.add_argument('--second-starts', type=int, default=7)
    parser.add_argument('--no-chromium', action='store_true')
    parser.add_argument('--compositing-default', action='store_true',
                        help='set WEBKIT_DISABLE_COMPOSITING_MODE=0 for vqn and the bare window')
    args = parser.parse_args()

    programs = ['vqn', 'bare']
    if not args.no_chromium and shutil.which('chromium'):
        programs.append('chromium')
    xvfb, display = start_display()
    bus, address = start_bus()
    bench = Bench(args, display, address)
    try:
        for program in programs:  # warm the file cache; not counted
            bench.start(program)
        figures = {program: [] for program in programs}
        for round in range(args.n):
            for program in programs[round % len(programs):] + programs[:round % len(programs)]:
                figures[program].append(bench.start(program))
                print(f'  round {round + 1}: {program} {figures[program][-1][0]:.0f} ms '
                      f'{figures[program][-1][1]:.0f} MB', file=sys.stderr)
        screen = Screen(display)
        second = [bench.second_start(screen) for _ in range(args.second_starts)]
        stores = {length: bench.store_change(length) for length in (5, 100)}
    finally:
        tear_down(bench, bus, xvfb)

    mode = 'WEBKIT_DISABLE_COMPOSITING_MODE=0' if args.compositing_default else 'as vqn-app decides'
    print(f'Rendering: {mode}. Medians of {args.n} alternated runs per program (after one '
          'warm-up each); ratios are medians of the per-round ratios.')
    print(f'{"program":<10} {"start -> first paint":>21} {"PSS":>9} {"start -> page requested":>25}')
    for program in programs:
        times = [t for t, _, _ in figures[program]]
        memory = [m for _, m, _ in figures[program]]
        requested = [r for _, _, r in figures[program]]
        print(f'{program:<10} {median(times):>18.0f} ms {median(memory):>6.0f} MB '
              f'{median(requested):>22.0f} ms')
    for peer in programs[1:]:
        time_ratio = median([a[0] / b[0] for a, b in zip(figures['vqn'], figures[peer])])
        pss_ratio = median([a[1] / b[1] for a, b in zip(figures['vqn'], figures[peer])])
        print(f'vqn / {peer:<8} start -> first paint {time_ratio:.2f}   PSS {pss_ratio:.2f}')
    shown = [card for card, _ in second]
    if shown:
            print(f'second start -> pairing card shown: median {median(shown):.0f} ms '
              f'(min {min(shown):.0f}, max {max(shown):.0f}, {len(shown)} runs); the second '
              f'process ended after {median([ended for _, ended in second]):.0f} ms')
    for length, micros in stores.items():
        print(f'one store change (star, written to installations.json), list of {length}: '
              f'median {micros / 1000:.2f} ms')


if __name__ == '__main__':
    main()
