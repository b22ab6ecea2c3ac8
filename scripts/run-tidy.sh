#!/usr/bin/env bash
# Checks our C++ files' formatting against .clang-format, then runs clang-tidy (settings in
# .clang-tidy) over our sources with the compile commands of the given build folder; fails on
# any difference or finding. Two files at a time, for the two cores.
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

# Formatting first: every C++ file we keep, against .clang-format.
mapfile -t formatted < <(git ls-files '*.cpp' '*.hpp')
echo "clang-format on ${#formatted[@]} files"
if ! clang-format --dry-run --Werror "${formatted[@]}"; then
    echo "tidy: FAILED: formatting differs from .clang-format (clang-format -i FILE fixes it)" >&2
    exit 1
fi

echo "clang-tidy on ${#sources[@]} files"
# clang's "N warnings generated." counts the suppressed ones in Qt's headers: noise.
if printf '%s\n' "${sources[@]}" | xargs -P 2 -n 1 clang-tidy -p "$build" --quiet 2>&1 |
    sed '/^[0-9]* warnings\? generated\.$/d'; then
    echo "tidy: clean"
else
    echo "tidy: FAILED" >&2
    exit 1
fi
