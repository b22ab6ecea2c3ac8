#!/usr/bin/env bash
# Runs one Windows test program under Wine, for ctest in the cross build:
#   scripts/wine-test.sh QT_BIN PROGRAM.exe [ARGUMENTS...]
# QT_BIN is the bin folder of Qt for Windows; it and the MinGW runtime go on the program's PATH.
# Needs WINEPREFIX and DISPLAY, which scripts/test-windows.sh sets up.
# - Wine hands no QT_* variable of the host to Windows programs, but turns WINEQT_* ones into
#   QT_*: so QtTest writes its log to stderr, not to the debugger channel it picks when there is
#   no Windows console.
# - A Windows program that fails to start may wait on a modal error box for ever; the timeout
#   ends it (ctest has its own as well).
set -euo pipefail
qt_bin=$1
shift
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
path=
for dir in "$qt_bin" "$gcc_dir" /usr/x86_64-w64-mingw32/lib; do
    path+="Z:${dir//\//\\};"
done
export WINEPATH=$path
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEDEBUG=${WINEDEBUG:--all}
exec timeout --kill-after=10 "${LUNAWA_WINE_TIMEOUT:-300}" wine "$@"
