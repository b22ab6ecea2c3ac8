"""Orca, the screen reader, running headless for a test, and what it says.

A session is private in every part, so that it never meets another screen reader of the same
user on the machine: its own HOME and XDG folders in a temporary folder, its own D-Bus session
(a dbus-daemon of its own), its own accessibility bus, the window manager openbox on the X server
of DISPLAY (scripts/with-xvfb.sh), and its own speech-dispatcher. That speech-dispatcher has one
output module: speech-dispatcher's generic module with a command that appends each text it is
given to a file, one utterance a line, as it comes. What the file holds is what the synthesizer
would have read aloud, and nothing needs a sound card.

Any part that does not start ends the session with SessionError and its reason.
"""

import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
SPEECHD_MODULES = "/usr/lib/speech-dispatcher-modules"


class SessionError(Exception):
    pass


def in_own_process_namespace(argv):
    """Runs the calling script again, with `argv`, as the first process of a PID namespace of its
    own with its own /proc, unless it already is that; returns only in the namespace.

    Orca will not start while any process of the same user is named orca (it looks with pgrep),
    and a second test run, or a user's own screen reader, is one. In the namespace only the
    test's processes are seen, and all of them end when the script does.
    """
    if os.environ.get("LUNAWA_ORCA_NAMESPACE") == str(os.getpid()):
        return
    if shutil.which("unshare") is None:
        raise SessionError("unshare is missing (util-linux)")
    command = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"]
    if os.getuid() != 0:
        command[1:1] = ["--user", "--map-root-user"]
    # The first process of the namespace has the number 1.
    env = dict(os.environ, LUNAWA_ORCA_NAMESPACE="1")
    try:
        os.execvpe(command[0], command + [sys.executable, *argv], env)
    except OSError as error:
        raise SessionError(f"unshare did not start: {error}") from error


# The generic module runs this for every piece of text, with $DATA the text (its single quotes
# escaped by the module): one utterance a line, its own line breaks made spaces. Delimiters none and a long chunk:
# an utterance reaches the file whole, not cut at each comma.
GENERIC_MODULE = """\
GenericExecuteSynth "printf '%s\\\\n' \\'$DATA\\' | tr '\\\\n' ' ' >> {log}; echo >> {log}"
GenericCmdDependency "printf"
GenericDelimiters ""
GenericMaxChunkLength 100000
GenericPunctNone ""
GenericPunctSome ""
GenericPunctMost ""
GenericPunctAll ""
GenericLanguage "pl" "pl" "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "uk" "uk" "utf-8"
AddVoice "pl" "MALE1" "pl"
AddVoice "en" "MALE1" "en"
AddVoice "uk" "MALE1" "uk"
"""

SPEECHD_CONF = """\
LogLevel 3
LogDir "{logdir}"
AudioOutputMethod "alsa"
AddModule "textfile" "sd_generic" "textfile.conf"
DefaultModule "textfile"
DefaultLanguage "{language}"
"""

# Orca's settings: no key echo, no sounds, its own words and the program's, nothing else that
# comes and goes with timing (the clock, progress bars).
ORCA_SETTINGS = """\
import orca.settings
orca.settings.enableKeyEcho = False
orca.settings.enableEchoByCharacter = False
orca.settings.enableEchoByWord = False
orca.settings.enableTutorialMessages = False
orca.settings.enableMnemonicSpeaking = False
orca.settings.enablePositionSpeaking = False
orca.settings.speakProgressBarUpdates = False
orca.settings.enableSound = False
orca.settings.playSoundForRole = False
"""


class OrcaSession:
    """Orca with everything it needs, started by start() and ended by stop()."""

    def __init__(self, locale, language):
        self.locale = locale
        self.language = language
        self.folder = tempfile.mkdtemp(prefix="lunawa-orca-")
        self.log = os.path.join(self.folder, "speech.txt")
        self.processes = []
        self.env = None
        self.read_lines = 0

    # --- starting ---------------------------------------------------------------------------

    def start(self):
        for tool in ("orca", "speech-dispatcher", "dbus-daemon", "dbus-send", "openbox",
                     "xdotool"):
            if shutil.which(tool) is None:
                raise SessionError(f"{tool} is missing: run scripts/install-deps.sh")
        if not os.access(LAUNCHER, os.X_OK):
            raise SessionError(f"{LAUNCHER} is missing: run scripts/install-deps.sh")
        if not os.path.exists(os.path.join(SPEECHD_MODULES, "sd_generic")):
            raise SessionError("speech-dispatcher's generic module is missing")
        if not os.environ.get("DISPLAY"):
            raise SessionError("no DISPLAY: run under scripts/with-xvfb.sh")
        self._make_home()
        self._start_dbus()
        self._start_bus()
        self._spawn(["openbox", "--sm-disable"], "openbox")
        self._start_speech()
        self._start_orca()

    def _path(self, *parts):
        path = os.path.join(self.folder, *parts)
        os.makedirs(path, exist_ok=True)
        return path

    def _make_home(self):
        home = self._path("home")
        runtime = self._path("runtime")
        os.chmod(runtime, 0o700)
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("DBUS_", "AT_SPI", "XDG_", "SPEECHD", "LC_", "LANG"))}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=self._path("home", ".config"),
                   XDG_DATA_HOME=self._path("home", ".local", "share"),
                   XDG_CACHE_HOME=self._path("home", ".cache"),
                   XDG_STATE_HOME=self._path("home", ".local", "state"),
                   LC_ALL=self.locale, LANG=self.locale, LANGUAGE=self.language,
                   GSETTINGS_BACKEND="dconf", NO_AT_BRIDGE="0")
        env.pop("WAYLAND_DISPLAY", None)
        # Should anything of speech-dispatcher reach ALSA, its default device is the null one.
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
        speechd = self._path("home", ".config", "speech-dispatcher")
        modules = self._path("home", ".config", "speech-dispatcher", "modules")
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write(SPEECHD_CONF.format(logdir=self._path("speechd-log"),
                                        language=self.language))
        with open(os.path.join(modules, "textfile.conf"), "w") as f:
            f.write(GENERIC_MODULE.format(log=self.log))
        open(self.log, "w").close()
        orca = self._path("home", ".local", "share", "orca")
        with open(os.path.join(orca, "orca-customizations.py"), "w") as f:
            f.write(ORCA_SETTINGS)
        self.env = env

    def _spawn(self, command, what, **kwargs):
        try:
            process = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL,
                                       start_new_session=True, **kwargs)
        except OSError as error:
            raise SessionError(f"{what} did not start: {error}") from error
        self.processes.append(process)
        return process

    def _start_dbus(self):
        read, write = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                     f"--print-address={write}"], "dbus-daemon", pass_fds=(write,),
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            address = f.readline().strip()
        if not address:
            raise SessionError("dbus-daemon gave no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _run(self, command, seconds=20):
        return subprocess.run(command, env=self.env, capture_output=True, text=True,
                              timeout=seconds)

    def _start_bus(self):
        launcher = self._spawn([LAUNCHER, "--launch-immediately"], "at-spi-bus-launcher",
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        end = time.monotonic() + 15
        while time.monotonic() < end:
            if launcher.poll() is not None:
                raise SessionError(f"at-spi-bus-launcher ended with {launcher.returncode}")
            answer = self._run(["dbus-send", "--session", "--print-reply",
                                "--dest=org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"])
            if answer.returncode == 0 and "unix:" in answer.stdout:
                break
            time.sleep(0.1)
        else:
            raise SessionError("the accessibility bus did not start within 15 s")
        # The desktop's switch that toolkits and Orca read; the bus's own says the same.
        if shutil.which("gsettings") is not None:
            self._run(["gsettings", "set", "org.gnome.desktop.interface",
                       "toolkit-accessibility", "true"])
        self._run(["dbus-send", "--session", "--dest=org.a11y.Bus", "/org/a11y/bus",
                   "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                   "string:IsEnabled", "variant:boolean:true"])

    def _start_speech(self):
        """speech-dispatcher, started and listening before Orca is. Orca's own start of it gives
        up at once when the server is still loading its modules, as on a busy machine, and Orca
        then goes on without speech."""
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        # It forks into the background and ends with the session (stop(), by its pid file), not
        # when no client is connected, as it would before Orca connects.
        started = self._run(["speech-dispatcher", "--spawn", "--timeout", "0"], seconds=30)
        end = time.monotonic() + 30
        while not os.path.exists(socket):
            if time.monotonic() > end:
                raise SessionError(f"speech-dispatcher made no socket {socket} within 30 s "
                                   f"(status {started.returncode}: {started.stderr.strip()})")
            time.sleep(0.1)

    def _start_orca(self):
        self.orca_output = open(os.path.join(self.folder, "orca.out"), "w")
        self.orca = self._spawn(["orca", "--debug-file", os.path.join(self.folder, "orca.debug")],
                                "orca", stdout=self.orca_output, stderr=subprocess.STDOUT)
        # Orca greets the user once it listens: its first words reach the file.
        end = time.monotonic() + 60
        while time.monotonic() < end:
            if self.orca.poll() is not None:
                raise SessionError(f"orca ended with status {self.orca.returncode}: "
                                   + self._tail("orca.out"))
            if self.lines():
                self.read_lines = len(self.lines())
                return
            time.sleep(0.2)
        raise SessionError("orca said nothing within 60 s (no speech reached "
                           "speech-dispatcher's text module): " + self._tail("orca.out"))

    def _tail(self, name):
        try:
            with open(os.path.join(self.folder, name), errors="replace") as f:
                return " | ".join(f.read().strip().splitlines()[-5:])
        except OSError:
            return ""

    # --- a program under the screen reader --------------------------------------------------

    def start_program(self, command, extra_env=None):
        env = dict(self.env, QT_QPA_PLATFORM="xcb", **(extra_env or {}))
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                   start_new_session=True)
        self.processes.append(process)
        return process

    def key(self, *keys, delay_ms=60):
        subprocess.run(["xdotool", "key", "--delay", str(delay_ms), *keys], env=self.env,
                       check=True, timeout=30)

    # --- what was said ----------------------------------------------------------------------

    def lines(self):
        with open(self.log, encoding="utf-8", errors="replace") as f:
            return [line.rstrip("\n") for line in f if line.strip()]

    def mark(self):
        """From here on, heard() gives only what is said later."""
        self.read_lines = len(self.lines())

    def heard(self):
        return self.lines()[self.read_lines:]

    def wait_quiet(self, quiet=0.6, seconds=10):
        """What was said since the mark, once the speech has been quiet for `quiet` seconds."""
        end = time.monotonic() + seconds
        count = len(self.lines())
        still = time.monotonic()
        while time.monotonic() < end:
            time.sleep(0.1)
            now = len(self.lines())
            if now != count:
                count, still = now, time.monotonic()
            elif time.monotonic() - still >= quiet:
                break
        return self.heard()

    def wait_for(self, pattern, seconds=10):
        """What was said since the mark, as soon as a line matches `pattern` (a regular
        expression); raises SessionError with everything said when none does in time."""
        expression = re.compile(pattern)
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            said = self.heard()
            if any(expression.search(line) for line in said):
                return said
            if self.orca.poll() is not None:
                raise SessionError(f"orca ended with status {self.orca.returncode}")
            time.sleep(0.1)
        raise SessionError(f"nothing matching /{pattern}/ was said within {seconds} s; "
                           f"said: {self.heard()}")

    # --- ending -----------------------------------------------------------------------------

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        # speech-dispatcher was spawned by Orca's client into the session; it ends with the
        # D-Bus session's end or, being a child of none of ours, by its pid file.
        pid_file = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                                "speech-dispatcher.pid") if self.env else None
        if pid_file and os.path.exists(pid_file):
            try:
                with open(pid_file) as f:
                    os.kill(int(f.read().strip()), signal.SIGTERM)
            except (OSError, ValueError):
                pass
        if self.env is not None and not os.environ.get("LUNAWA_KEEP_ORCA_SESSION"):
            shutil.rmtree(self.folder, ignore_errors=True)
