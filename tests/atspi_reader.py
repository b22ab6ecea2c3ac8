#!/usr/bin/python3
"""What a screen reader reads of the program, through the real AT-SPI stack.

Run by tst_accessibility inside its own D-Bus session (dbus-run-session) with DISPLAY set to a
private Xvfb: starts the accessibility bus launcher, starts the program, and moves through it
with the keyboard alone (xdotool), as a blind user would. After each step it prints one JSON
line: the step's name, every named or described node of the program's accessible tree (role,
name, description, the value with its range where the node has one, the text where it has
text), and the AT-SPI events that announced changes since the step before. Exits 2 with one
line on stderr when the bus or the program cannot be reached.

NAMES is a JSON object, written by the test in the language it starts the program in: the
titles of the windows ("hint", "description", "about"), the menu items' names
("description_item", "about_item", "quit_item"), their OK buttons' ("hint_ok", "ok") and the
keys with Alt that open the menu "Pomoc" and end the program ("help_key", "quit_key", as xdotool
names them). ARGUMENTS go to the program.

Usage: atspi_reader.py NAMES PROGRAM [ARGUMENTS...]
"""

import json
import os
import re
import subprocess
import sys
import time
import warnings

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def fail(reason):
    print(f"atspi_reader: {reason}", file=sys.stderr, flush=True)
    sys.exit(2)


def start_bus():
    """The accessibility bus of this D-Bus session; fails with the reason if it does not come."""
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        fail("no D-Bus session: run under dbus-run-session")
    if not os.access(LAUNCHER, os.X_OK):
        fail(f"{LAUNCHER} is missing: install at-spi2-core (scripts/install-deps.sh)")
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    end = time.monotonic() + 10
    while time.monotonic() < end:
        if launcher.poll() is not None:
            fail("at-spi-bus-launcher ended: " + launcher.stderr.read().decode().strip())
        try:
            address = bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                    "GetAddress", None, GLib.VariantType("(s)"),
                                    Gio.DBusCallFlags.NONE, 1000, None).unpack()[0]
            if address:
                return launcher
        except GLib.Error:
            pass
        time.sleep(0.05)
    fail("the accessibility bus did not start within 10 s")


def application_of(Atspi, program):
    """The program's application on the accessibility bus, or None while it has not joined."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == program.pid:
            return app
    return None


def descendants(root):
    """Every node of root's subtree, root first, each before its children and those in their
    order. A node that has left the tree (a GLib.Error from the bus) ends the walk below it, not
    the walk."""
    from gi.repository import GLib
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        try:
            yield node
            stack.extend(node.get_child_at_index(i)
                         for i in reversed(range(node.get_child_count())))
        except GLib.Error:
            continue


def window_of(Atspi, program, title):
    """A condition: the program's top-level window of this accessible name, or None."""
    def find():
        app = application_of(Atspi, program)
        if app is None:
            return None
        for i in range(app.get_child_count()):
            child = app.get_child_at_index(i)
            if child is not None and child.get_name() == title:
                return child
        return None
    return find


def wait_for_program(program, condition, what, pause, seconds=15):
    """condition()'s first true value within `seconds`, calling pause(0.05) between tries; fails
    when the program ends or the time runs out."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if program.poll() is not None:
            fail(f"the program ended with status {program.returncode} waiting for {what}")
        found = condition()
        if found:
            return found
        pause(0.05)
    fail(f"timed out waiting for {what}")


def stop(program, launcher):
    """Ends the program, unless it has ended, and the accessibility bus."""
    if program.poll() is None:
        program.kill()
        program.wait()
    launcher.terminate()
    launcher.wait()


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, timeout=10)


def names_from(argument):
    """The NAMES argument as a dict; fails when it is not a JSON object."""
    try:
        names = json.loads(argument)
    except ValueError as error:
        fail(f"NAMES is not JSON: {error}")
    if not isinstance(names, dict):
        fail("NAMES is not a JSON object")
    return names


def begin(usage, arguments):
    """The NAMES argument and the started accessibility bus of a client whose command line has
    at least `arguments` arguments; fails with the usage otherwise."""
    if len(sys.argv) <= arguments:
        fail(f"usage: {usage}")
    names = names_from(sys.argv[1])
    warnings.simplefilter("ignore", DeprecationWarning)  # the *_iface getters still work
    import gi
    gi.require_version("Atspi", "2.0")
    return names, start_bus()


def focus(title):
    """Gives the X input focus to the window of this exact title. Without a window manager the
    keys go to the window that has it. xdotool takes the title as an extended regular
    expression."""
    exact = re.sub(r"([.\[\]()*+?{}|^$\\])", r"\\\1", title)
    xdotool("search", "--sync", "--name", f"^{exact}$", "windowfocus", "--sync")


def main():
    names, launcher = begin("atspi_reader.py NAMES PROGRAM [ARGUMENTS...]", 2)
    from gi.repository import Atspi, GLib

    events = []

    def on_event(event):
        source = event.source
        try:
            heard = {"type": event.type, "name": source.get_name(),
                     "role": source.get_role_name()}
            # An announcement carries its words, and its politeness in detail1 (1 polite,
            # 2 assertive).
            if event.type == "object:announcement":
                heard["text"] = event.any_data
                heard["politeness"] = event.detail1
            events.append(heard)
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:property-change:accessible-value",
                 "object:property-change:accessible-description",
                 "object:property-change:accessible-name",
                 "object:announcement"):
        listener.register(kind)

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen(sys.argv[2:], env=env)
    context = GLib.MainContext.default()

    def pump(seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def application():
        return application_of(Atspi, program)

    def wait_for(condition, what, seconds=15):
        return wait_for_program(program, condition, what, pump, seconds)

    def nodes(root):
        out = []
        for node in descendants(root):
            try:
                entry = {"role": node.get_role_name(), "name": node.get_name(),
                         "description": node.get_description()}
                # A value's own spoken text, where the program gives one.
                valuetext = (node.get_attributes() or {}).get("valuetext")
                if valuetext is not None:
                    entry["valuetext"] = valuetext
                value = node.get_value_iface()
                if value is not None:
                    entry["value"] = value.get_current_value()
                    entry["minimum"] = value.get_minimum_value()
                    entry["maximum"] = value.get_maximum_value()
                    entry["step"] = value.get_minimum_increment()
                text = node.get_text_iface()
                if text is not None:
                    # Called through the interface: in Debian 13's Atspi (2.56) the node itself has
                    # a get_text of no arguments (the Text interface), which the bound name reaches.
                    entry["text"] = Atspi.Text.get_text(text, 0, text.get_character_count())
                action = node.get_action_iface()
                if action is not None and action.get_n_actions() > 0:
                    entry["keys"] = [action.get_key_binding(i)
                                     for i in range(action.get_n_actions())]
                states = node.get_state_set()
                entry["focused"] = states.contains(Atspi.StateType.FOCUSED)
                if entry["name"] or entry["description"] or "value" in entry:
                    out.append(entry)
            except GLib.Error:
                continue
        return out

    def window(title):
        return window_of(Atspi, program, title)

    def report(step):
        # The keys reach the program asynchronously and a busy machine may take a while: read
        # once the tree and the events have stopped changing for a quarter of a second, and not
        # before the program's pause before an announcement (0.4 s) is over.
        pump(0.6)
        end = time.monotonic() + 10
        while time.monotonic() < end:
            before, heard = nodes(application()), len(events)
            pump(0.25)
            if nodes(application()) == before and len(events) == heard:
                break
        print(json.dumps({"step": step, "nodes": nodes(application()), "events": events},
                         ensure_ascii=False), flush=True)
        events.clear()

    def menu_open():
        """Whether the menu "Pomoc" is on the screen: its first item is showing."""
        for node in descendants(application()):
            try:
                if (node.get_role_name() == "menu item"
                        and node.get_name() == names["description_item"]):
                    node.clear_cache()  # the state as it is now, not as last announced
                    return node.get_state_set().contains(Atspi.StateType.SHOWING)
            except GLib.Error:
                continue
        return False

    def dialog(step, keys, title):
        """Opens "Pomoc" with its Alt+letter and a window from it with `keys`, reports, and
        closes the window with Enter (its OK button; Escape does nothing in the program's
        dialogs)."""
        for _ in range(3):  # a key pressed while the window was still busy may be lost
            xdotool("key", names["help_key"])
            end = time.monotonic() + 2
            while not menu_open() and time.monotonic() < end:
                pump(0.05)
            if menu_open():
                break
        else:
            fail(f"{names['help_key']} did not open the menu Pomoc")
        xdotool("key", *keys)
        wait_for(window(title), f"{step} to open \"{title}\"")
        report(step)
        focus(title)
        xdotool("key", "Return")
        wait_for(lambda: not window(title)(), f"Enter to close \"{title}\"")
        focus("Lunawa")

    try:
        wait_for(window("Lunawa"), "the main window in the accessible tree")
        hint = names["hint"]
        wait_for(window(hint), "the start-up hint in the accessible tree")
        report("start")
        # The hint has the focus: Enter closes it, and the focus returns to the main window.
        focus(hint)
        xdotool("key", "Return")
        wait_for(lambda: not window(hint)(), "the hint to close")
        focus("Lunawa")
        report("hint closed")
        xdotool("key", "End")
        report("intensity: End")
        xdotool("key", "Tab", *["Left"] * 11)
        report("voltage: Tab, Left x 11")
        xdotool("key", *["Left"] * 9)
        report("voltage: Left x 9")
        xdotool("key", "Tab", "Home")
        report("wavelength: Tab, Home")
        xdotool("key", "End")
        report("wavelength: End")
        xdotool("key", "Tab")
        report("Tab to the scene")
        xdotool("key", "Tab", "Tab")
        report("Tab, Tab to the energy plot")
        description = names["description"]
        xdotool("key", "F1")
        wait_for(window(description), f"F1 to open \"{description}\"")
        report("F1")
        focus(description)
        xdotool("key", "Return")
        wait_for(lambda: not window(description)(), f"Enter to close \"{description}\"")
        focus("Lunawa")
        dialog("Pomoc, Enter", ["Return"], description)
        dialog("Pomoc, Down, Enter", ["Down", "Return"], names["about"])
        xdotool("key", names["quit_key"])
        try:
            status = program.wait(10)
        except subprocess.TimeoutExpired:
            fail(f"{names['quit_key']} did not end the program")
        print(json.dumps({"step": "Koniec", "exit": status}), flush=True)
    finally:
        stop(program, launcher)


if __name__ == "__main__":
    main()
