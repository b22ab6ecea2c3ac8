#!/usr/bin/env bash
# Cross-builds the part of Qt that Lunawa needs for 64-bit Windows, once, into a cache outside
# the clone; every later build on the machine reuses it. Prints the Qt prefix on stdout.
#   scripts/qt-mingw.sh           build if missing, then print the prefix
#   scripts/qt-mingw.sh --prefix  only print where the prefix is (or would be)
# The source is Debian's qt6-base of the same version as the host's Qt tools (moc, rcc, uic),
# which the cross build runs. The cache key holds that version and a hash of the options, the
# toolchain file and the compiler's version. The build goes to a temporary folder and is moved
# into place only when installed, so an interrupted build never leaves half a Qt behind.
# LUNAWA_CACHE overrides the cache folder; QT_MINGW_JOBS the parallel jobs (default 2).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${LUNAWA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lunawa}
toolchain_src=$root/cmake/mingw-w64-x86_64.cmake
jobs=${QT_MINGW_JOBS:-2}

version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null) || {
    echo "qt-mingw: qt6-base-dev-tools is not installed (run scripts/install-deps.sh)" >&2
    exit 1
}

# Only what the program and its tests link: Core, Gui, Widgets, Test and the Windows platform
# plugin. The third-party libraries come from Qt's own copies, since the MinGW sysroot has none.
#   tabletevent off: Debian's source drops the Wintab headers it would need.
#   androiddeployqt off: a Debian patch turns it on for every cross build.
#   INPUT_opengl=no rather than FEATURE_opengl=OFF, which leaves dynamicgl on and breaks the
#   platform plugin. Direct2D stays on: the plugin's font database needs it.
# The build is the longest step of CI, so nothing the program and its tests never use is compiled:
#   direct2d1_1 off: a second Windows platform plugin (Direct2D painting), a copy of the first;
#   the widgets, dialogs and views Lunawa has none of, the graphics view among them; in Gui, PDF,
#   ODF and Markdown, the undo framework, the file system model, QMovie and the tray icon. The
#   input dialog stays: the Windows style plugin includes its header whatever the features.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_tabletevent=OFF -DFEATURE_androiddeployqt=OFF
    -DINPUT_opengl=no -DFEATURE_direct2d=ON
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_graphicsview=OFF -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
    -DFEATURE_toolbox=OFF -DFEATURE_calendarwidget=OFF -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF
    -DFEATURE_fontcombobox=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_splashscreen=OFF -DFEATURE_columnview=OFF -DFEATURE_undoview=OFF
    -DFEATURE_datawidgetmapper=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_scroller=OFF
    -DFEATURE_listwidget=OFF -DFEATURE_treewidget=OFF -DFEATURE_tablewidget=OFF
    -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF
    -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_pdf=OFF -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF -DFEATURE_movie=OFF -DFEATURE_systemtrayicon=OFF
    -DFEATURE_sessionmanager=OFF -DFEATURE_undocommand=OFF -DFEATURE_undostack=OFF
    -DFEATURE_undogroup=OFF -DFEATURE_filesystemmodel=OFF
)
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)
hash=$({ printf '%s\n' "${options[@]}"; cat "$toolchain_src"; echo "$compiler"; } \
       | sha256sum | cut -c1-12)
key=qt-mingw-${version//[^A-Za-z0-9.]/_}-$hash
prefix=$cache/$key

if [ "${1:-}" = --prefix ]; then
    echo "$prefix"
    exit 0
fi
if [ -x "$prefix/bin/qt-cmake" ]; then
    echo "$prefix"
    exit 0
fi

command -v x86_64-w64-mingw32-g++-posix >/dev/null || {
    echo "qt-mingw: the MinGW-w64 compilers are missing (run scripts/install-deps.sh --windows)" >&2
    exit 1
}
mkdir -p "$cache"
# One build at a time per key; a second caller waits and then finds the finished prefix.
exec 9>"$cache/$key.lock"
flock 9
if [ -x "$prefix/bin/qt-cmake" ]; then
    echo "$prefix"
    exit 0
fi

# A build killed without its trap (SIGKILL, a lost machine) leaves its folder; holding the lock,
# any such folder is stale.
rm -rf "$cache/$key".build.*
work=$(mktemp -d "$cache/$key.build.XXXXXX")
trap 'rm -rf "$work"' EXIT
start=$SECONDS
echo "qt-mingw: building Qt $version for Windows in $work (half an hour or more on 2 cores)" >&2

# Qt records the toolchain file by its absolute path and chain-loads it when a program is
# configured, so the file lives with the prefix, not in this clone.
mkdir -p "$work/stage$prefix"
toolchain=$prefix/mingw-w64-x86_64.cmake
cp "$toolchain_src" "$work/stage$toolchain"
cp "$toolchain_src" "$work/toolchain.cmake"

(cd "$work" && apt-get source -qq "qt6-base=$version" >&2) || {
    echo "qt-mingw: apt-get source qt6-base=$version failed; the Debian source lists may be" \
         "missing (scripts/install-deps.sh --windows adds them)" >&2
    exit 1
}
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)

cmake -S "$src" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    "${options[@]}" >&2
cmake --build "$work/build" -j "$jobs" >&2
DESTDIR=$work/stage cmake --install "$work/build" >&2
# The installed Qt names the toolchain file it was configured with; point it at the kept copy.
grep -rl --include='*.cmake' "$work/toolchain.cmake" "$work/stage$prefix" 2>/dev/null \
    | xargs -r sed -i "s|$work/toolchain.cmake|$toolchain|g"
mv "$work/stage$prefix" "$prefix"
echo "qt-mingw: done in $((SECONDS - start)) s, $(du -sh "$prefix" | cut -f1) installed" >&2
echo "$prefix"
