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
URIs: file:///srv/school-mirror/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

# the security archive through the same proxy
Types: deb
URIs: file:///srv/school-proxy/debian-security
Suites: bookworm-security
Components: main

Types: deb
Enabled: no
URIs: file:///srv/disabled/debian
Suites: bookworm
Components: main

Types: deb
URIs: file:///srv/vendor/apt
Suites: nodistro
Components: main
S
cat >"$dir/old.list" <<'S'
# deb file:///srv/commented/debian bookworm main
deb [arch=amd64 signed-by=/k.gpg] file:///srv/school-mirror/debian bookworm main contrib
deb-src file:///srv/src-only/debian bookworm main
deb file:///srv/vendor/apt stable main
S
run() { LUNAWA_APT_RELEASE=bookworm LUNAWA_APT_SOURCES="$*" "$script" trixie 2>&1; }

check "deb822, a mirror and a proxy" "deb file:///srv/school-mirror/debian trixie main contrib
deb file:///srv/school-mirror/debian trixie-updates main contrib
deb file:///srv/school-proxy/debian-security trixie-security main" "$(run "$dir/mirror.sources")"
check "one-line entries" "deb file:///srv/school-mirror/debian trixie main contrib" \
    "$(run "$dir/old.list")"
check "both, each entry once" "deb file:///srv/school-mirror/debian trixie main contrib
deb file:///srv/school-mirror/debian trixie-updates main contrib
deb file:///srv/school-proxy/debian-security trixie-security main" \
    "$(run "$dir/mirror.sources" "$dir/old.list")"
status=0
said=$(run "$dir/none.list") || status=$?
check "no source: status 1" 1 "$status"
check "no source: said why" 1 "$(grep -c 'name no Debian archive for bookworm' <<<"$said")"
exit $failed
