#!/usr/bin/python3
"""What a screen reader reads of the lab's window, through the real AT-SPI stack.

Run by tst_accessibility inside its own D-Bus session (dbus-run-session) with DISPLAY set to a
private Xvfb and XDG_DATA_HOME set to a folder that holds the readings of an earlier session:
starts the accessibility bus launcher and the program, closes the start-up hint with Enter,
opens "Pomiary" with its Alt+letter, and prints one JSON line on what a screen reader finds in
that window: the table of readings (its name, size, column headers, and every cell's name with
the header of its column as the cell itself reports it), every label with text (its name,
description and text), and the fit's plot (its name and description). Exits 2 with one line on stderr when
a step cannot be done.

NAMES is a JSON object written by the test in the program's language: the hint's title and the
lab window's ("hint", "lab"), the key that opens the lab ("lab_key", as xdotool names it).

Usage: atspi_lab.py NAMES PROGRAM [ARGUMENTS...]
"""

import json
import os
import subprocess
import sys
import time

from atspi_reader import (begin, descendants, focus, stop, wait_for_program, window_of,
                          xdotool)


def text_of(node):
    """The whole text of a node with the Text interface, or None. Called through the interface:
    in newer Atspi bindings the node's own get_text takes no range."""
    from gi.repository import Atspi
    text = node.get_text_iface()
    if text is None:
        return None
    return Atspi.Text.get_text(text, 0, text.get_character_count())


def table_of(table):
    """What a screen reader can read of a table: its headers and cells, row by row."""
    iface = table.get_table_iface()
    rows, columns = iface.get_n_rows(), iface.get_n_columns()
    headers = []
    for c in range(columns):
        header = iface.get_column_header(c)
        headers.append(header.get_name() if header is not None else None)
    cells = []
    for r in range(rows):
        row = []
        for c in range(columns):
            cell = iface.get_accessible_at(r, c)
            entry = {"name": cell.get_name() if cell is not None else None}
            # The cell's own account of its column, where the cell offers one.
            cell_iface = cell.get_table_cell() if cell is not None else None
            if cell_iface is not None:
                entry["headers"] = [h.get_name() for h in cell_iface.get_column_header_cells()]
            row.append(entry)
        cells.append(row)
    return {"name": table.get_name(), "rows": rows, "columns": columns, "headers": headers,
            "cells": cells}


def main():
    names, launcher = begin("atspi_lab.py NAMES PROGRAM [ARGUMENTS...]", 2)
    from gi.repository import Atspi

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    program = subprocess.Popen(sys.argv[2:], env=env)

    def wait_for(condition, what, seconds=15):
        return wait_for_program(program, condition, what, time.sleep, seconds)

    try:
        wait_for(window_of(Atspi, program, "Lunawa"), "the main window in the accessible tree")
        hint = names["hint"]
        wait_for(window_of(Atspi, program, hint), "the start-up hint in the accessible tree")
        focus(hint)
        xdotool("key", "Return")
        wait_for(lambda: not window_of(Atspi, program, hint)(), "the hint to close")
        focus("Lunawa")
        lab = names["lab"]
        for _ in range(3):  # a key pressed while the window was still busy may be lost
            xdotool("key", names["lab_key"])
            end = time.monotonic() + 3
            while not window_of(Atspi, program, lab)() and time.monotonic() < end:
                time.sleep(0.05)
            if window_of(Atspi, program, lab)():
                break
        window = wait_for(window_of(Atspi, program, lab), f"{names['lab_key']} to open \"{lab}\"")
        time.sleep(0.5)  # the window's first layout and drawing
        found = {"step": "lab", "tables": [], "labels": [], "images": [], "choices": []}
        for node in descendants(window):
            role = node.get_role_name()
            if role == "combo box":
                labels = [relation.get_target(i).get_name()
                          for relation in node.get_relation_set()
                          if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
                          for i in range(relation.get_n_targets())]
                # The items of the list that opens, as they are heard.
                items = [view.get_child_at_index(j).get_name()
                         for view in (node.get_child_at_index(i)
                                      for i in range(node.get_child_count()))
                         for j in range(view.get_child_count())]
                found["choices"].append({"name": node.get_name(), "labelled_by": labels,
                                         "items": items})
            elif role == "table":
                found["tables"].append(table_of(node))
            elif role == "label" and node.get_name():
                found["labels"].append({"name": node.get_name(),
                                        "description": node.get_description(),
                                        "text": text_of(node)})
            elif node.get_name() and node.get_description():
                found["images"].append({"role": role, "name": node.get_name(),
                                        "description": node.get_description()})
        print(json.dumps(found, ensure_ascii=False), flush=True)
    finally:
        stop(program, launcher)


if __name__ == "__main__":
    main()
