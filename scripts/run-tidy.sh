#!/usr/bin/env bash
# Runs clang-tidy (settings in .clang-tidy) over our C++ sources, with the compile commands of
# the given build folder; fails on any finding. Two files at a time, for the two cores.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
db=$build/compile_commands.json
[ -f "$db" ] || { echo "no $db: configure and build $build first" >&2; exit 2; }

# Sources the build compiles, so that each has its flags; headers come in through them.
mapfile -t sources < <(git ls-files '*.cpp' | while read -r f; do
    grep -qF "\"file\": \"$PWD/$f\"" "$db" && echo "$f"
done)
[ ${#sources[@]} -gt 0 ] || { echo "no sources of ours in $db" >&2; exit 2; }

echo "clang-tidy on ${#sources[@]} files"
# clang's "N warnings generated." counts the suppressed ones in Qt's headers: noise.
if printf '%s\n' "${sources[@]}" | xargs -P 2 -n 1 clang-tidy -p "$build" --quiet 2>&1 |
    sed '/^[0-9]* warnings\? generated\.$/d'; then
    echo "tidy: clean"
else
    echo "tidy: FAILED" >&2
    exit 1
fi
