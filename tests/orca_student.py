#!/usr/bin/python3
"""A blind student does the whole exercise with the keyboard and Orca alone, and this checks
what Orca says at each step.

Run by ctest under scripts/with-xvfb.sh. The session (orca_session.py) gives Orca, its speech
server and the program a private home, D-Bus session and accessibility bus; what Orca says is
read from the speech server, line by line, as it says it.

The student closes the hint, turns the light full on, and opens "Pomiary" to hear the cathode
chosen. Then at three wavelengths, moving only by ear: sets the wavelength, finds the stopping
voltage as the first voltage step at which the current is said to be zero (coarse steps of
0.5 V down, fine steps back up, then one down), and records the reading with Ctrl+D, which is
confirmed in speech while the keys stay on the voltage slider. From two readings on the fit's h
and W are heard; after the third they must lie within 5 % of Planck's constant and 0.1 eV of the
cathode's work function. Everything the program says in words carries no symbol and no unit
abbreviation. For each key nothing is said twice in a row, nothing heard holds an '&' or bytes
that are not text, and a slider's number, where Orca reads it bare, is the voltage itself.

Usage: orca_student.py LANGUAGE PROGRAM   (LANGUAGE pl or en)
Exits 1 with the reason and everything Orca said when a check fails, 2 when Orca cannot start.
"""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import OrcaSession, SessionError, in_own_process_namespace  # noqa: E402

# What the student listens for, in each language's words.
WORDS = {
    "pl": {
        "locale": "pl_PL.UTF-8", "point": ",", "volts": "wolta", "nm": "nanometrów",
        "percent": "procent", "current": "prąd", "zero": "prąd równy zeru",
        "reading": "Pomiar", "h": "h równe", "W": "W równe", "power": "razy 10 do potęgi minus 34",
        "cathode": "Katoda", "stopping": ("hamowania",), "lab_key": "alt+o",
        "cathode_first": "standardowa", "voltage_slider": "Napięcie",
        "removed": "Usunięto pomiar 3", "copied": "Tabela skopiowana do schowka",
        "cleared": "Tabela wyczyszczona", "yes_key": "alt+t", "remove_button": "Usuń pomiar",
        "clear_button": "Wyczyść", "notification": "powiadomienie", "slider": "suwak",
        "table": "Tabela pomiarów",
        "electronvolts": "elektronowolta", "choice": "wejście z opcjami",
    },
    "en": {
        "locale": "en_US.UTF-8", "point": ".", "volts": "volts", "nm": "nanometres",
        "percent": "percent", "current": "current", "zero": "current zero",
        "reading": "Measurement", "h": "h equals", "W": "W equals",
        "power": "times 10 to the power of minus 34", "cathode": "Cathode",
        "stopping": ("stopping",), "lab_key": "alt+m", "cathode_first": "standard",
        "voltage_slider": "Voltage",
        "removed": "Measurement 3 removed", "copied": "Table copied to the clipboard",
        "cleared": "Table cleared", "yes_key": "alt+y", "remove_button": "Delete measurement",
        "clear_button": "Clear", "notification": "notification", "slider": "slider",
        "table": "Table of measurements",
        "electronvolts": "electronvolts", "choice": "combo box",
    },
}

# hc/e in eV nm, and the standard cathode's work function in eV: the stopping voltage at a
# wavelength is W - hc/(e lambda).
HC = 1239.84198
WORK_FUNCTION = 2.14
PLANCK = 6.62607015  # 10^-34 J s
STEP = 0.05  # V, one position of the voltage slider

# Signs and abbreviations that must never be heard from the program's own words.
SYMBOLS = re.compile(r"[\^·±\[\]()=%]|(?<!\w)-|\b(nm|V|eV|J|Hz|mA)\b")
# Orca's own reading of a slider's number as it changes, "-0.65": Orca's, not the program's.
BARE_NUMBER = re.compile(r"^-?\d+([.,]\d+)?$")
# What no speech should hold: control characters, and bytes that were not text (read as U+FFFD).
NOT_TEXT = re.compile("[\x00-\x08\x0b-\x1f\x7f\ufffd]")


class Failure(Exception):
    pass


def check(condition, what, said):
    if not condition:
        raise Failure(f"{what}; heard: {said}")


class Student:
    def __init__(self, session, words):
        self.s = session
        self.w = words
        self.transcript = []  # (keys, what was heard)

    def press(self, *keys, quiet=0.5):
        self.s.mark()
        self.s.key(*keys)
        heard = self.s.wait_quiet(quiet)
        self.transcript.append((" ".join(keys), heard))
        return heard

    def press_until(self, keys, pattern, seconds=10):
        self.s.mark()
        self.s.key(*keys)
        heard = self.s.wait_for(pattern, seconds)
        heard = self.s.wait_quiet(0.4) or heard
        self.transcript.append((" ".join(keys), heard))
        return heard

    def voltage_heard(self, heard):
        """The voltage and whether the current was said to be zero, from a step's speech."""
        w = self.w
        number = re.compile(r"(minus )?(\d+)" + re.escape(w["point"]) + r"(\d\d) " + w["volts"])
        for line in reversed(heard):
            m = number.search(line)
            if m and w["current"] in line:
                u = float(f"{m.group(2)}.{m.group(3)}") * (-1 if m.group(1) else 1)
                return u, w["zero"] in line
        raise Failure(f"no voltage with the current heard at a voltage step: {heard}")

    def step_voltage(self, key):
        heard = self.press(key)
        for word in self.w["stopping"]:
            check(not any(word in line for line in heard),
                  "the stopping voltage was spoken at the voltage slider", heard)
        u, zero = self.voltage_heard(heard)
        # Where the slider's number is heard bare as well, it is that voltage, not a rounding.
        for line in heard:
            if BARE_NUMBER.match(line.rstrip(". ")):
                check(abs(float(line.rstrip(". ").replace(",", ".")) - u) < 1e-9,
                      f"the slider's value was heard as {line!r} at {u:.2f} V", heard)
        return u, zero

    def find_stopping_voltage(self):
        """Down by 0.5 V until the current is zero, up by 0.05 V until it flows, one step down:
        the first step where the current is heard to be zero."""
        u, zero = self.step_voltage("ctrl+Next")
        while not zero:
            check(u > -2.0, "the current was never heard to be zero down to -2 V", u)
            u, zero = self.step_voltage("ctrl+Next")
        while zero:
            u, zero = self.step_voltage("Right")
        u, zero = self.step_voltage("Left")
        check(zero, "one step down from flowing current was not heard as zero", u)
        return u


def results_heard(words, heard):
    """h in 10^-34 J s and W in eV, as the last speech that gave them said."""
    point = re.escape(words["point"])
    h = re.compile(re.escape(words["h"]) + r" (\d+)" + point + r"(\d\d)")
    w = re.compile(re.escape(words["W"]) + r" (minus )?(\d+)" + point + r"(\d\d)")
    found_h = found_w = None
    for line in heard:
        if m := h.search(line):
            found_h = float(f"{m.group(1)}.{m.group(2)}")
        if m := w.search(line):
            found_w = float(f"{m.group(2)}.{m.group(3)}") * (-1 if m.group(1) else 1)
    return found_h, found_w


def exercise(student, words, program):
    s = student.s
    s.mark()
    s.start_program([program])
    said = s.wait_for("OK", 30)
    said = s.wait_quiet(0.8) or said
    student.transcript.append(("(start)", said))

    # The hint closed, the focus on the intensity; full light in two keys, heard with its unit.
    student.press("Return", quiet=1.0)
    heard = student.press("ctrl+Prior")
    check(any(f"50 {words['percent']}" in line for line in heard),
          "Ctrl+Page Up did not take the intensity to 50 with its unit", heard)
    heard = student.press("ctrl+Prior")
    check(any(f"100 {words['percent']}" in line for line in heard),
          "the intensity was not heard at 100 with its unit", heard)

    # The lab's window: the cathode's choice is heard, and choosing another is said; back to
    # the standard cathode, and Escape back to the main window.
    student.press(words["lab_key"], quiet=1.0)
    heard = student.press_until(["Down"], re.escape(words["cathode"]) + " ")
    check(any(re.search(re.escape(words["cathode"]) + r" \w+, ", line) for line in heard),
          "choosing a cathode did not say it", heard)
    heard = student.press_until(["Up"], re.escape(words["cathode"]) + " " + words["cathode_first"])
    student.press("Escape", quiet=1.0)

    # The voltage slider, by Tab.
    heard = student.press("Tab")
    check(any(words["voltage_slider"] in line for line in heard),
          "Tab did not reach the voltage slider", heard)

    readings = []
    for nanometres, big_steps in ((350, 0), (400, 5), (450, 10)):
        # The wavelength: Tab on, Home, Ctrl+Page Up by 10 nm; heard with its unit.
        student.press("Tab")
        student.press("Home")
        for _ in range(big_steps):
            student.press("ctrl+Prior", quiet=0.3)
        # At 350 nm already, Home says nothing new: the last words about the wavelength count.
        heard = next(h for _keys, h in reversed(student.transcript) if h)
        check(any(f"{nanometres} {words['nm']}" in line for line in heard),
              f"the wavelength was not heard as {nanometres} {words['nm']}", heard)
        student.press("shift+Tab")
        # From no voltage, by ear: to the top, 2 V, and four big steps down.
        student.press("End")
        for _ in range(4):
            u, _zero = student.step_voltage("ctrl+Next")
        check(abs(u) < 1e-9, "four steps of Ctrl+Page Down from 2 V did not reach 0 V", u)
        stopping = WORK_FUNCTION - HC / nanometres
        u = student.find_stopping_voltage()
        check(abs(u - stopping) <= STEP + 1e-9,
              f"at {nanometres} nm the current was heard to be zero first at {u:.2f} V, "
              f"more than one step from the stopping voltage {stopping:.3f} V", u)
        # Recorded with Ctrl+D: confirmed with the reading, the keys still on the slider.
        heard = student.press_until(["ctrl+d"], re.escape(words["reading"]) + " ", seconds=10)
        number = f"{len(readings) + 1}"
        expected = f"{words['reading']} {number}: {nanometres} {words['nm']}, "
        check(any(expected in line for line in heard), f"Ctrl+D did not say \"{expected}…\"",
              heard)
        check(not any(words["table"] in line for line in heard),
              "after Ctrl+D the table was read as if it had the focus", heard)
        readings.append((nanometres, u))
        if len(readings) >= 2:
            h, w = results_heard(words, heard)
            check(h is not None and w is not None, "the fit's new h and W were not heard", heard)
            check(any(words["power"] in line for line in heard),
                  "h was not heard with its power of ten in words", heard)
            last_h, last_w = h, w
        u_after, _zero = student.step_voltage("Left")
        check(abs(u_after - (u - STEP)) < 1e-6,
              "after Ctrl+D the next Left did not move the voltage slider", u_after)
        student.step_voltage("Right")

    check(abs(last_h - PLANCK) / PLANCK <= 0.05,
          f"h heard as {last_h}, more than 5 % from {PLANCK}", last_h)
    check(abs(last_w - WORK_FUNCTION) <= 0.1,
          f"W heard as {last_w}, more than 0.1 eV from {WORK_FUNCTION}", last_w)

    # In the lab's window: the newest reading removed by its button, the focus then on the
    # table's row beside it; the table copied; the table cleared after the question.
    student.press(words["lab_key"], quiet=1.0)
    student.press("Tab")
    heard = student.press("Tab")
    check(any(words["remove_button"] in line for line in heard),
          "two Tabs from the cathode did not reach the remove button", heard)
    heard = student.press_until(["space"], re.escape(words["removed"]))
    h, w = results_heard(words, heard)
    check(h is not None and w is not None, "the results after the removal were not heard", heard)
    check(any(f"{readings[1][0]}" in line for line in heard if words["removed"] not in line),
          "the focus did not come to the row beside the removed one", heard)
    student.press("Tab")
    heard = student.press_until(["space"], re.escape(words["copied"]))
    student.press("shift+Tab")
    heard = student.press("shift+Tab")
    check(any(words["clear_button"] in line for line in heard),
          "two Tabs back from Copy did not reach the clear button", heard)
    heard = student.press("space", quiet=1.0)
    heard = student.press_until([words["yes_key"]], re.escape(words["cleared"]))

    # No symbol in the program's own words: what its speaker said (before Qt 6.8 Orca calls it a
    # notification), whatever speaks of the quantities and results, and a slider's step as read
    # when the slider takes the focus, the line after Orca's "<name> slider <number>". Orca's own reading of the visible texts (the hint, the
    # table's cells, the buttons' tooltips) is not the program's to word.
    # Each key's speech: no sentence said twice in a row, nothing that is not text, and no '&'
    # of a caption's key letter.
    for keys, heard in student.transcript:
        for before, line in zip(heard, heard[1:]):
            check(line.rstrip(". ") != before.rstrip(". "), f"said twice in a row after {keys}",
                  heard)
        for line in heard:
            check(not NOT_TEXT.search(line), f"garbage heard after {keys}", repr(line))
            check("&" not in line, f"an '&' was read out after {keys}", line)

    checked = 0
    for keys, heard in student.transcript[1:]:
        for before, line in zip([""] + heard, heard):
            ours = line.startswith(words["notification"] + " ") or any(
                word in line for word in (words["volts"], words["nm"], words["percent"],
                                          words["h"], words["W"], words["reading"] + " ",
                                          words["cathode"] + " ", words["electronvolts"],
                                          words["choice"]))
            # Orca's own words for a slider that takes the focus, "<name> slider <value>": newer
            # Orca adds the position as a percentage of the slider's range.
            if f" {words['slider']} " in line:
                continue
            if ours or f" {words['slider']} " in before:
                checked += 1
                check(not SYMBOLS.search(line), f"a symbol was read out after {keys}", line)
    check(checked > 50, f"only {checked} of the program's sentences were heard", checked)
    return readings, last_h, last_w


def main():
    if len(sys.argv) != 3 or sys.argv[1] not in WORDS:
        print("usage: orca_student.py pl|en PROGRAM", file=sys.stderr)
        return 2
    language, program = sys.argv[1], sys.argv[2]
    try:
        in_own_process_namespace([os.path.abspath(__file__), language, program])
    except SessionError as error:
        print(f"orca_student: Orca could not be run: {error}", file=sys.stderr)
        return 2
    words = WORDS[language]
    session = OrcaSession(words["locale"], language)
    student = Student(session, words)
    status = 0
    try:
        session.start()
        readings, h, w = exercise(student, words, program)
        print(f"orca_student {language}: readings {readings}, h heard {h}, W heard {w}")
    except SessionError as error:
        print(f"orca_student: Orca could not be run: {error}", file=sys.stderr)
        status = 2
    except Failure as failure:
        print(f"orca_student {language}: FAILED: {failure}", file=sys.stderr)
        status = 1
    finally:
        session.stop()
    # What was pressed and heard, for the log and for reading back.
    for keys, heard in student.transcript:
        print(f"  [{keys}] " + " | ".join(heard))
    return status


if __name__ == "__main__":
    sys.exit(main())
