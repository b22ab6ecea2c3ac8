#!/usr/bin/env bash
# Runs a command on a private X server, the one way the tests, the benchmarks and the Windows
# checks get one:
#   scripts/with-xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENTS...]
# Xvfb writes its display number to a descriptor once it accepts clients (-displayfd), so parallel
# runs never clash; -noreset keeps it from resetting, and refusing connections meanwhile, whenever
# its last client leaves. The command gets DISPLAY and LUNAWA_XVFB_DISPLAY set to that display and
# LUNAWA_XVFB_PID to the server's process. The server ends with the command, whose status this
# script returns.
set -euo pipefail
screen=1280x1024x24
if [ "${1:-}" = --screen ]; then
    screen=$2
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [--screen WxHxD] COMMAND [ARGUMENTS...]" >&2; exit 2; }
if ! command -v Xvfb >/dev/null; then
    echo "with-xvfb: Xvfb is missing: run scripts/install-deps.sh" >&2
    exit 1
fi

scratch=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || { kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null; } || true
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 143' TERM INT

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
number=
read -r -t 10 number <"$scratch/display" || true
[ -n "$number" ] || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }

export DISPLAY=:$number LUNAWA_XVFB_DISPLAY=:$number LUNAWA_XVFB_PID=$xvfb
status=0
"$@" || status=$?
exit $status
