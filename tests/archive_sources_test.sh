#!/usr/bin/env bash
# scripts/archive-sources.sh on apt sources written as a school's machine may have them: both of
# apt's formats, a mirror, disabled and commented entries, a vendor's repository, options in
# brackets; and none at all, which must stop with a sentence, not an empty list.
set -euo pipefail
script=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
check() { # name expected actual
    if [ "$2" != "$3" ]; then
        printf 'FAIL %s\n--- expected\n%s\n--- got\n%s\n' "$1" "$2" "$3"
        failed=1
    else
        echo "PASS $1"
    fi
}
cat >"$dir/mirror.sources" <<'S'
Types: deb deb-src
URIs: http://mirror.school.example/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

# the security archive through the same proxy
Types: deb
URIs: http://proxy.school.example/debian-security
Suites: bookworm-security
Components: main

Types: deb
Enabled: no
URIs: http://disabled.example/debian
Suites: bookworm
Components: main

Types: deb
URIs: https://vendor.example/apt
Suites: nodistro
Components: main
S
cat >"$dir/old.list" <<'S'
# deb http://commented.example/debian bookworm main
deb [arch=amd64 signed-by=/k.gpg] http://mirror.school.example/debian bookworm main contrib
deb-src http://src-only.example/debian bookworm main
deb http://vendor.example/apt stable main
S
run() { LUNAWA_APT_RELEASE=bookworm LUNAWA_APT_SOURCES="$*" "$script" trixie 2>&1; }

check "deb822, a mirror and a proxy" "deb http://mirror.school.example/debian trixie main contrib
deb http://mirror.school.example/debian trixie-updates main contrib
deb http://proxy.school.example/debian-security trixie-security main" "$(run "$dir/mirror.sources")"
check "one-line entries" "deb http://mirror.school.example/debian trixie main contrib" \
    "$(run "$dir/old.list")"
check "both, each entry once" "deb http://mirror.school.example/debian trixie main contrib
deb http://mirror.school.example/debian trixie-updates main contrib
deb http://proxy.school.example/debian-security trixie-security main" \
    "$(run "$dir/mirror.sources" "$dir/old.list")"
status=0
said=$(run "$dir/none.list") || status=$?
check "no source: status 1" 1 "$status"
check "no source: said why" 1 "$(grep -c 'name no Debian archive for bookworm' <<<"$said")"
exit $failed
