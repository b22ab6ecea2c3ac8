#!/usr/bin/env bash
# The floors of the code: each folder includes only its own headers and those of the floors
# below it, never one of its floor or above, so that no include runs upward and no two folders
# need each other. A new include that climbs fails here, with the file and the line.
#   tests/floors_test.sh SOURCE_ROOT
set -euo pipefail
cd "$1"
# Lowest first; folders on one line share a floor.
floors=(
    "model"
    "language style"
    "panels resources"
    "lab"
    "dialogs"
    "app"
)
failed=0
below=()
for floor in "${floors[@]}"; do
    for folder in $floor; do
        allowed=("$folder" "${below[@]}")
        while IFS=: read -r file line text; do
            target=${text#*\"}
            target=${target%%/*}
            ok=false
            for a in "${allowed[@]}"; do
                [ "$target" = "$a" ] && ok=true
            done
            if ! $ok; then
                echo "FAIL $file:$line: $folder/ includes $target/, not below it: $text"
                failed=1
            fi
        done < <(grep -Hn '^#include "[a-z]*/' "$folder"/*.[ch]pp || true)
    done
    read -r -a here <<<"$floor"
    below+=("${here[@]}")
done
[ $failed -eq 0 ] && echo "PASS every include runs downward"
exit $failed
