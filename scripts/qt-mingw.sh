#!/usr/bin/env bash
# Cross-builds the part of Qt that Lunawa needs for 64-bit Windows, once, into a cache outside
# the clone; every later build on the machine reuses it. Prints the Qt prefix on stdout.
#   scripts/qt-mingw.sh                build (or unpack) if missing, then print the prefix
#   scripts/qt-mingw.sh --prefix       only print where the prefix is (or would be)
#   scripts/qt-mingw.sh --archive DIR  pack the cached Qt of the present key into DIR as
#                                      KEY.tar.xz with KEY.tar.xz.sha256 beside it
# The source is Debian's qt6-base of the same version as the host's Qt tools (moc, rcc, uic),
# which the cross build runs. The cache key holds that version and a hash of the options, the
# toolchain file and the compiler's version. The build goes to a temporary folder and is moved
# into place only when installed, so an interrupted build never leaves half a Qt behind.
# When LUNAWA_QT_ARCHIVES names a folder that holds KEY.tar.xz (as --archive writes it) and its
# checksum matches, the script unpacks that instead of building, the same way: into a temporary
# folder, moved into place whole. Any other case builds and says why on stderr.
# LUNAWA_CACHE overrides the cache folder; QT_MINGW_JOBS the parallel jobs (default 2).
# The last line on stderr says whether Qt was found in the cache, unpacked or built.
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
#   the widgets, dialogs and views Lunawa has none of; in Gui, ODF and Markdown, QMovie and the
#   tray icon. Print support and PDF stay for the lab's report and the class's codes on paper,
#   with the calendar under the print dialog's date edit and the graphics view under its
#   preview; the undo framework stays for the lab's undo. The input dialog stays: the
#   Windows style plugin includes its header whatever the features. The file dialog and the file
#   system model under it stay too: the lab saves its tables, data and pictures through them.
options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DFEATURE_tabletevent=OFF -DFEATURE_androiddeployqt=OFF
    -DINPUT_opengl=no -DFEATURE_direct2d=ON
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_vulkan=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_freetype=OFF -DFEATURE_fontconfig=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_pkg_config=OFF
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF
    -DFEATURE_toolbox=OFF -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF
    -DFEATURE_fontcombobox=OFF -DFEATURE_keysequenceedit=OFF -DFEATURE_commandlinkbutton=OFF
    -DFEATURE_splashscreen=OFF -DFEATURE_columnview=OFF -DFEATURE_undoview=OFF
    -DFEATURE_datawidgetmapper=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_scroller=OFF
    -DFEATURE_listwidget=OFF -DFEATURE_treewidget=OFF -DFEATURE_tablewidget=OFF
    -DFEATURE_fontdialog=OFF -DFEATURE_colordialog=OFF
    -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
    -DFEATURE_textmarkdownwriter=OFF -DFEATURE_movie=OFF -DFEATURE_systemtrayicon=OFF
    -DFEATURE_sessionmanager=OFF
)
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)
hash=$({ printf '%s\n' "${options[@]}"; cat "$toolchain_src"; echo "$compiler"; } \
       | sha256sum | cut -c1-12)
key=qt-mingw-${version//[^A-Za-z0-9.]/_}-$hash
prefix=$cache/$key

toolchain=$prefix/mingw-w64-x86_64.cmake
archive_name=$key.tar.xz

case ${1:-} in
--prefix)
    echo "$prefix"
    exit 0
    ;;
--archive)
    # The same layout as the cache: the folder named by the key, packed from inside the cache
    # folder. Written under a temporary name and renamed, so a half-written archive never has
    # the name that would be unpacked.
    [ -n "${2:-}" ] || { echo "usage: scripts/qt-mingw.sh --archive DIR" >&2; exit 2; }
    [ -x "$prefix/bin/qt-cmake" ] || {
        echo "qt-mingw: no Qt for Windows in $prefix to archive (scripts/qt-mingw.sh builds it)" >&2
        exit 1
    }
    mkdir -p "$2"
    out=$(cd "$2" && pwd)
    tmp=$(mktemp "$out/.$archive_name.XXXXXX")
    trap 'rm -f "$tmp"' EXIT
    XZ_OPT=${XZ_OPT:--T0} tar -C "$cache" --sort=name --owner=0 --group=0 --numeric-owner \
        -cJf "$tmp" "$key"
    chmod 644 "$tmp"
    sum=$(sha256sum "$tmp" | cut -d' ' -f1)
    mv "$tmp" "$out/$archive_name"
    printf '%s  %s\n' "$sum" "$archive_name" >"$out/$archive_name.sha256"
    echo "qt-mingw: wrote $out/$archive_name ($(du -h "$out/$archive_name" | cut -f1))" \
         "and $archive_name.sha256" >&2
    echo "$out/$archive_name"
    exit 0
    ;;
esac
if [ -x "$prefix/bin/qt-cmake" ]; then
    echo "qt-mingw: Qt for Windows found in the cache: $prefix" >&2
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
    echo "qt-mingw: Qt for Windows found in the cache: $prefix" >&2
    echo "$prefix"
    exit 0
fi

# A build killed without its trap (SIGKILL, a lost machine) leaves its folder; holding the lock,
# any such folder is stale.
rm -rf "$cache/$key".build.*
work=$(mktemp -d "$cache/$key.build.XXXXXX")
trap 'rm -rf "$work"' EXIT
start=$SECONDS

# Rewrites the prefix recorded in the text files of the Qt in folder $1 from $2 to $3. Binary
# files keep theirs: the DLLs name only their source files, for messages. target_qt.conf (the
# qmake of the cross build) holds the host prefix relative to bin/, so its depth changes too.
relocate() {
    local stage=$1 old=$2 new=$3 files conf host line
    mapfile -d '' files < <(grep -rlIFZ -e "$old" "$stage")
    if [ ${#files[@]} -gt 0 ]; then
        OLD=$old NEW=$new perl -pi -e 's/\Q$ENV{OLD}\E/$ENV{NEW}/g' "${files[@]}" || return 1
    fi
    conf=$stage/bin/target_qt.conf
    host=$(sed -n 's/^HostPrefix=//p' "$conf" 2>/dev/null | head -n1)
    if [ -n "$host" ]; then
        case $host in /*) ;; *) host=$(realpath -ms "$old/bin/$host") ;; esac
        while IFS= read -r line; do
            case $line in
            HostPrefix=*) echo "HostPrefix=$(realpath -ms --relative-to="$new/bin" "$host")" ;;
            HostData=*) echo "HostData=$(realpath -ms --relative-to="$host" "$new")" ;;
            *) printf '%s\n' "$line" ;;
            esac
        done <"$conf" >"$conf.new" && mv "$conf.new" "$conf" || return 1
    fi
    echo "qt-mingw: rewrote the prefix $old as $new in ${#files[@]} files" >&2
}

# Unpacks LUNAWA_QT_ARCHIVES/KEY.tar.xz (scripts/qt-archive.sh) and moves it into place; or says
# why not and fails, leaving nothing but $work.
. "$root/scripts/qt-archive.sh"
unpack() {
    local old why=qt_archive_why
    qt_archive_unpack qt-mingw "$key" "$work" || return 1
    local dir=$LUNAWA_QT_ARCHIVES
    # The prefix it was built for, from the path of the toolchain file that its CMake files
    # chain-load (the build recorded it there); it must be a folder named by the key.
    old=$(sed -n 's/^set(__qt_initially_configured_toolchain_file "\(.*\)")$/\1/p' \
              "$work/unpack/$key/lib/cmake/Qt6/qt.toolchain.cmake" 2>/dev/null | head -n1)
    old=${old%/"${toolchain##*/}"}
    case $old in
    /*/"$key") ;;
    *) $why "$dir/$archive_name records no prefix of $key in lib/cmake/Qt6/qt.toolchain.cmake" ||
           return 1 ;;
    esac
    if [ "$old" != "$prefix" ]; then
        relocate "$work/unpack/$key" "$old" "$prefix" ||
            $why "the prefix in $dir/$archive_name could not be rewritten" || return 1
    fi
    mv "$work/unpack/$key" "$prefix" || $why "$prefix could not be made" || return 1
    echo "qt-mingw: Qt for Windows unpacked from $dir/$archive_name in $((SECONDS - start)) s:" \
         "$prefix" >&2
}
if unpack; then
    echo "$prefix"
    exit 0
fi
# Nothing of a refused archive stays for the build.
rm -rf "${work:?}"/*

echo "qt-mingw: building Qt $version for Windows in $work (half an hour or more on 2 cores)" >&2

# Qt records the toolchain file by its absolute path and chain-loads it when a program is
# configured, so the file lives with the prefix, not in this clone.
mkdir -p "$work/stage$prefix"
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
echo "qt-mingw: Qt for Windows built in $((SECONDS - start)) s, $(du -sh "$prefix" | cut -f1)" \
     "installed: $prefix" >&2
echo "$prefix"
