#!/usr/bin/env python3
"""Prints the finished translation of one text from a Qt Linguist file, for the checks that
find the program's windows by their translated titles:
    scripts/ts-translation.py FILE.ts CONTEXT SOURCE
Fails, saying why, when the file has no such text or its translation is unfinished, so that a
check never looks for a window under a title the program cannot show."""

import sys
import xml.etree.ElementTree as ET


def translation(path, context, source):
    root = ET.parse(path).getroot()
    for ctx in root.iter("context"):
        if ctx.findtext("name") != context:
            continue
        for message in ctx.iter("message"):
            if message.findtext("source") != source:
                continue
            node = message.find("translation")
            state = node.get("type") if node is not None else "missing"
            text = node.text if node is not None else None
            if state or not text:
                raise LookupError(f'the translation of "{source}" ({context}) in {path} is '
                                  f'{state or "empty"}')
            return text
    raise LookupError(f'{path} has no text "{source}" in the context {context}')


def main():
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        print(translation(*sys.argv[1:]))
    except (LookupError, OSError, ET.ParseError) as error:
        print(f"ts-translation: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
