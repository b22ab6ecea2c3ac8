#!/usr/bin/env bash
# Runs every benchmark built in the given build folder.
set -euo pipefail
build=${1:-build}
status=0
for b in "$build"/bench/bench_*; do
    [ -f "$b" ] && [ -x "$b" ] || continue # not the build's folders (bench_*_autogen)
    echo "== $(basename "$b")"
    "$b" || status=1
done
exit $status
