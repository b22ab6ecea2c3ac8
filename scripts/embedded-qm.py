#!/usr/bin/env python3
"""Checks that a program holds translation files among its Qt resources, byte for byte:
    scripts/embedded-qm.py PROGRAM FILE.qm...
rcc stores a file behind its length as a 32-bit big-endian number, either as it is or, when
that saves room, compressed by zlib behind the length it unpacks to. Both forms are looked for.
Names each file that is not there and fails; prints one line per file found."""

import struct
import sys
import zlib
from pathlib import Path


def embedded(program, data):
    size = struct.pack(">I", len(data))
    if size + data in program:
        return "as it is"
    start = program.find(size + b"\x78")
    while start >= 0:
        try:
            unpacked = zlib.decompressobj().decompress(memoryview(program)[start + 4:], len(data) + 1)
        except zlib.error:
            unpacked = b""
        if unpacked == data:
            return "compressed"
        start = program.find(size + b"\x78", start + 1)
    return None


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    program = Path(sys.argv[1]).read_bytes()
    missing = []
    for name in sys.argv[2:]:
        form = embedded(program, Path(name).read_bytes())
        if form:
            print(f"embedded-qm: {Path(name).name} is in {sys.argv[1]}, {form}")
        else:
            missing.append(name)
    for name in missing:
        print(f"embedded-qm: {sys.argv[1]} does not hold {name}", file=sys.stderr)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
