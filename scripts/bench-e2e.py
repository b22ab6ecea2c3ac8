#!/usr/bin/python3
"""The whole program against the floor, as a user feels them.

Runs the real program and the baseline (a bare window with one picture redrawn every 40 ms)
alternately on a private Xvfb server, five times each, and prints for both the medians and the
ratios program/baseline of:

  start-up  from just before exec until the X server has drawn into both the main window and
            the information box over it: the later of the first DAMAGE events on the window
            titled "Lunawa" (resp. "baseline") and on the box that names it as its owner, i.e.
            until the program has put both on the screen;
  CPU       user + system time of all the program's threads over 20 s of animation with the
            light at 100 %, lambda = 450 nm and U = 0 (the program's start values but the light):
            the start-up hint is dismissed with Enter, the main window is given the focus, and
            End moves the intensity slider, which has the first focus, to its maximum;
  memory    the peak resident set size of the whole run (ru_maxrss from wait4).

Two more rows are for the reader and have no goal: the CPU time the program spent until its
first paint (less disturbed by other load than the wall time) and the X server's CPU time over
the 20 s. --text-floor adds a third program, the baseline with one label, to tell what showing
any text costs from what our window adds. The script exits with 0 once the measurement is done,
whether the goals are met or not, and with 2 if it could not measure.

--scale F runs both under QT_SCALE_FACTOR=F, on a screen large enough for the window: the
program's panels and the floor's picture are then drawn at the next whole density. At a scale
the goals are for CPU and memory only (start-up is shown for the reader).

Both programs are driven in exactly the same way (the same keys, the same waits); the baseline
shows the same start-up hint and ignores the other keys. One untimed run of each warms the file cache first.

Usage: scripts/bench-e2e.py BUILD_DIR [--runs N] [--seconds S] [--text-floor] [--scale F]
Needs Debian's xvfb and python3-xlib (scripts/install-deps.sh installs them).
"""

import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass

from Xlib import X, XK, Xatom, display, error
from Xlib.ext import damage  # XTEST needs no import: Xlib adds it to the display

GOALS = {"start-up": 1.3, "CPU": 1.5, "memory": 1.2}
# Drawn at the density of a scaled screen: four times the pixels at 2, in the floor as well.
SCALED_GOALS = {"CPU": 1.5, "memory": 1.3}
UNITS = {"start-up": "ms", "CPU": "ms", "memory": "MiB", "start-up CPU": "ms", "X server CPU": "ms"}


@dataclass
class Program:
    name: str
    path: str
    title: str
    args: tuple = ()
    # A point of the main window that the lit lamp's beam covers: a check that the keys reached
    # the program and the light is on. None for the baseline, which has no lamp.
    beam: tuple | None = None


@dataclass
class Figures:
    startup_ms: float
    startup_cpu_ms: float
    cpu_ms: float
    peak_mib: float
    xserver_cpu_ms: float


class Failure(Exception):
    pass


def on_private_xvfb(scale):
    """The display and the server's process of the private X server this script runs on. The
    first time through there is none: the script starts itself again under
    scripts/with-xvfb.sh, on a screen large enough for the window at `scale`."""
    name, pid = os.environ.get("LUNAWA_XVFB_DISPLAY"), os.environ.get("LUNAWA_XVFB_PID")
    if name and pid:
        return name, int(pid)
    width, height = (1280, 1024) if scale <= 1.5 else (int(1400 * scale), int(1200 * scale))
    with_xvfb = os.path.join(os.path.dirname(os.path.abspath(__file__)), "with-xvfb.sh")
    sys.stdout.flush()
    os.execv(with_xvfb, [with_xvfb, "--screen", f"{width}x{height}x24", sys.executable,
                         os.path.abspath(__file__), *sys.argv[1:]])


def cpu_ns(pid):
    """Time on the CPU of every thread of `pid`, in nanoseconds (the scheduler's own count)."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended between the listing and the read
    return total


class Screen:
    """Our own connection to the X server: watches windows appear and get drawn, sends keys."""

    def __init__(self, name):
        self.d = display.Display(name)
        # Windows that vanish before we look at them raise BadWindow asynchronously: no matter.
        self.d.set_error_handler(lambda err, request: None)
        if not self.d.has_extension("DAMAGE") or not self.d.has_extension("XTEST"):
            raise Failure("the X server lacks DAMAGE or XTEST")
        self.d.damage_query_version()
        self.damage_notify = self.d.query_extension("DAMAGE").first_event + damage.DamageNotifyCode
        self.root = self.d.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.wm_protocols = self.d.intern_atom("WM_PROTOCOLS")
        self.wm_delete = self.d.intern_atom("WM_DELETE_WINDOW")
        self.d.sync()
        self.damages = {}       # window id -> its damage object, for the current run's windows
        self.first_drawn = {}   # window id -> monotonic time of its first DamageNotify
        self.mapped = set()

    def reset(self):
        for dmg in self.damages.values():
            self.d.damage_destroy(dmg)
        self.d.sync()
        self.damages.clear()
        self.first_drawn.clear()
        self.mapped.clear()

    def pump(self, timeout):
        """Handles the events that arrive within `timeout` seconds (at least one wait)."""
        end = time.monotonic() + timeout
        while True:
            while self.d.pending_events():
                self.handle(self.d.next_event())
            left = end - time.monotonic()
            if left <= 0:
                return
            select.select([self.d.fileno()], [], [], left)

    def handle(self, event):
        now = time.monotonic()
        if event.type == X.CreateNotify and event.parent == self.root:
            # Before the window can be mapped, so that no drawing into it goes unseen.
            self.damages[event.window.id] = event.window.damage_create(damage.DamageReportNonEmpty)
            self.d.flush()
        elif event.type == X.MapNotify:
            self.mapped.add(event.window.id)
        elif event.type == X.UnmapNotify:
            self.mapped.discard(event.window.id)
        elif event.type == self.damage_notify:
            window = getattr(event.drawable, "id", event.drawable)
            if window in self.damages and window not in self.first_drawn:
                self.first_drawn[window] = now

    def name(self, window_id):
        try:
            w = self.d.create_resource_object("window", window_id)
            prop = w.get_full_property(self.d.intern_atom("_NET_WM_NAME"), 0) or \
                w.get_full_property(Xatom.WM_NAME, 0)
            value = prop.value if prop else b""
            return value.decode() if isinstance(value, bytes) else str(value)
        except error.XError:
            return ""

    def wait_until(self, condition, timeout, what):
        end = time.monotonic() + timeout
        while True:
            result = condition()
            if result:
                return result
            if time.monotonic() > end:
                raise Failure(f"timed out waiting for {what}")
            self.pump(0.005)

    def first_paint(self, title):
        """(window id, time) of the first drawing into a window with this title, if any."""
        for window, when in sorted(self.first_drawn.items(), key=lambda item: item[1]):
            if self.name(window) == title:
                return window, when
        return None

    def first_paint_with_box(self, title):
        """(main window id, time) once both the window with this title and a box transient for
        it have been drawn into: the time is the later of their first drawings."""
        main = self.first_paint(title)
        if main is None:
            return None
        for window, when in self.first_drawn.items():
            if window != main[0] and self.transient_for(window) == main[0]:
                return main[0], max(main[1], when)
        return None

    def key(self, keysym_name):
        code = self.d.keysym_to_keycode(XK.string_to_keysym(keysym_name))
        self.d.xtest_fake_input(X.KeyPress, code)
        self.d.xtest_fake_input(X.KeyRelease, code)
        self.d.sync()

    def focus_window(self):
        focus = self.d.get_input_focus().focus
        return focus.id if hasattr(focus, "id") else None

    def transient_for(self, window_id):
        try:
            w = self.d.create_resource_object("window", window_id)
            prop = w.get_full_property(Xatom.WM_TRANSIENT_FOR, Xatom.WINDOW)
            return prop.value[0] if prop and len(prop.value) else None
        except error.XError:
            return None

    def dismiss_hint(self, main):
        """Closes with Enter a message box over `main` that has the focus, if one comes within
        a second; returns whether there was one."""
        end = time.monotonic() + 1.0
        while time.monotonic() < end:
            focus = self.focus_window()
            if focus and focus != main and focus in self.mapped and \
                    self.transient_for(focus) == main:
                self.key("Return")
                self.wait_until(lambda: focus not in self.mapped, 5, "the hint to close")
                return True
            self.pump(0.01)
        return False

    def give_focus(self, window_id):
        w = self.d.create_resource_object("window", window_id)
        w.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.d.sync()

    def pixel(self, window_id, x, y):
        w = self.d.create_resource_object("window", window_id)
        data = w.get_image(x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF).data
        return data[2], data[1], data[0]  # 32-bit TrueColor, little-endian BGRX

    def close(self, window_id):
        w = self.d.create_resource_object("window", window_id)
        w.send_event(display.event.ClientMessage(
            window=w, client_type=self.wm_protocols,
            data=(32, [self.wm_delete, X.CurrentTime, 0, 0, 0])))
        self.d.sync()


def proc_ticks(pid):
    """User + system time of `pid` in clock ticks, from /proc/PID/stat."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def run_once(screen, program, env, seconds, server_pid, log):
    """One run of one program; None for a warm-up (start-up only)."""
    screen.reset()
    started = time.monotonic()
    child = subprocess.Popen([program.path, *program.args], env=env, stdout=log, stderr=log)
    try:
        main, painted = screen.wait_until(lambda: screen.first_paint_with_box(program.title),
                                          30, f"{program.name} to paint its window and hint")
        startup_ms = (painted - started) * 1000
        startup_cpu_ms = cpu_ns(child.pid) / 1e6
        if seconds is None:
            return None
        screen.dismiss_hint(main)
        screen.give_focus(main)
        screen.key("End")
        screen.pump(1.0)  # the light's handlers and a few frames, outside the measurement
        if program.beam is not None:
            colour = screen.pixel(main, *program.beam)
            if colour == (255, 255, 255):
                raise Failure(f"{program.name}: the lamp is not lit after End, at {program.beam}")
        cpu_before = cpu_ns(child.pid)
        server_before = proc_ticks(server_pid)
        screen.pump(seconds)
        cpu_ms = (cpu_ns(child.pid) - cpu_before) / 1e6
        server_ms = (proc_ticks(server_pid) - server_before) * 1000 / os.sysconf("SC_CLK_TCK")
        screen.close(main)
        end = time.monotonic() + 10
        while time.monotonic() < end:
            pid, status, usage = os.wait4(child.pid, os.WNOHANG)
            if pid:
                break
            screen.pump(0.05)
        else:
            raise Failure(f"{program.name} did not close its window")
        child.returncode = os.waitstatus_to_exitcode(status)
        if child.returncode != 0:
            raise Failure(f"{program.name} exited with status {child.returncode}")
        return Figures(startup_ms, startup_cpu_ms, cpu_ms, usage.ru_maxrss / 1024, server_ms)
    finally:
        if child.returncode is None:
            child.kill()
            child.wait()


def quotient(a, b):
    return a / b if b else float("nan")


def machine():
    with open("/proc/cpuinfo") as f:
        model = next((line.split(":", 1)[1].strip() for line in f
                      if line.startswith("model name")), "unknown")
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"],
                        capture_output=True, text=True).stdout or "unknown"
    return f"{os.cpu_count()} cores, {model}, Qt {qt}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("build", help="the release build folder")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seconds", type=float, default=20.0)
    parser.add_argument("--text-floor", action="store_true",
                        help="also run the baseline showing one label, and compare with it")
    parser.add_argument("--scale", type=float, default=None,
                        help="run both under QT_SCALE_FACTOR, e.g. 2")
    args = parser.parse_args()
    scale = args.scale or 1.0
    goals = SCALED_GOALS if args.scale else GOALS

    programs = [
        Program("lunawa", os.path.join(args.build, "app", "lunawa"), "Lunawa",
                beam=(round(95 * scale), round(100 * scale))),
        Program("baseline", os.path.join(args.build, "bench", "lunawa_baseline"), "baseline"),
    ]
    if args.text_floor:
        programs.append(Program("text", programs[1].path, "baseline", args=("--label",)))
    for p in programs:
        if not os.access(p.path, os.X_OK):
            raise Failure(f"no program {p.path}: build it first")

    name, server_pid = on_private_xvfb(scale)
    runtime = tempfile.TemporaryDirectory(prefix="bench-e2e-")
    os.chmod(runtime.name, 0o700)
    env = {k: v for k, v in os.environ.items()
           if k not in ("WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM")}
    env.update(DISPLAY=name, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime.name)
    env.pop("QT_SCALE_FACTOR", None)
    if args.scale:
        env["QT_SCALE_FACTOR"] = f"{args.scale:g}"
    log_path = os.path.join(runtime.name, "programs.log")
    results = {p.name: [] for p in programs}
    try:
        screen = Screen(name)
        print(f"bench-e2e on {machine()}; Xvfb {name}, {args.runs} runs each, "
              f"{args.seconds:g} s of animation"
              + (f", QT_SCALE_FACTOR={args.scale:g}" if args.scale else ""), flush=True)
        with open(log_path, "w") as log:
            for p in programs:
                run_once(screen, p, env, None, server_pid, log)
            for i in range(args.runs):
                for p in programs:
                    f = run_once(screen, p, env, args.seconds, server_pid, log)
                    results[p.name].append(f)
                    print(f"  run {i + 1} {p.name:8}  start-up {f.startup_ms:6.1f} ms "
                          f"(CPU {f.startup_cpu_ms:5.1f} ms)  "
                          f"CPU {f.cpu_ms:7.1f} ms  peak RSS {f.peak_mib:6.1f} MiB  "
                          f"(X server CPU {f.xserver_cpu_ms:5.0f} ms)", flush=True)
    except Failure as failure:
        with open(log_path) as log:
            sys.stderr.write(log.read())
        print(f"bench-e2e: {failure}", file=sys.stderr)
        return 2
    finally:
        runtime.cleanup()

    def medians(name):
        rs = results[name]
        return {"start-up": statistics.median(r.startup_ms for r in rs),
                "CPU": statistics.median(r.cpu_ms for r in rs),
                "memory": statistics.median(r.peak_mib for r in rs),
                "start-up CPU": statistics.median(r.startup_cpu_ms for r in rs),
                "X server CPU": statistics.median(r.xserver_cpu_ms for r in rs)}

    program, floor = medians("lunawa"), medians("baseline")
    text = medians("text") if args.text_floor else None
    print(f"\n{'median':12} {'lunawa':>12} {'baseline':>12} {'ratio':>7} {'goal':>7}"
          + (f"  {'text floor':>12} {'ratio':>7}" if text else ""))
    missed = []
    for key, unit in UNITS.items():
        ratio = quotient(program[key], floor[key])
        goal = goals.get(key)
        if goal is None:  # for the reader: the start-up's own CPU time, the X server's share
            verdict = f"{'':7}  {'':6}"
        else:
            verdict = f"{goal:6.1f}x  {'met   ' if ratio <= goal else 'MISSED'}"
            if ratio > goal:
                missed.append(key)
        line = (f"{key:12} {program[key]:9.1f} {unit:3}{floor[key]:9.1f} {unit:3}"
                f"{ratio:6.2f}x {verdict}")
        if text:
            line += f" {text[key]:9.1f} {unit:3}{quotient(program[key], text[key]):6.2f}x"
        print(line.rstrip())
    # A finished measurement is not a failure, whatever it found: the verdicts say it.
    print(f"bench-e2e: goal missed for {', '.join(missed)}" if missed
          else "bench-e2e: every goal met")
    return 0


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.default_int_handler)
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"bench-e2e: {failure}", file=sys.stderr)
        sys.exit(2)
