#!/usr/bin/env bash
# Checks that the given programs carry the hardening Debian expects of packaged programs:
# position-independent code, stack protector, fortified libc calls, full RELRO, bind now.
# Fails on any "no" that hardening-check reports.
#
# Control-flow integrity is left out: the linker marks a program IBT/SHSTK only when every
# object in it is marked, and the start-up files of Debian 12's C library are not, so no
# program built on Debian 12 passes that check. Our own code is still compiled with
# -fcf-protection.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 PROGRAM..." >&2; exit 2; }

status=0
for program in "$@"; do
    if ! report=$(hardening-check --nocfprotection "$program"); then
        status=1
    fi
    echo "$report"
    if grep ': no' <<<"$report" | grep -qv '(ignored)'; then
        status=1
    fi
done
if [ $status -ne 0 ]; then
    echo "hardening: FAILED" >&2
    exit 1
fi
echo "hardening: passed"
