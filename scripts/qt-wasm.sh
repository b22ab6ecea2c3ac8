#!/usr/bin/env bash
# Builds Qt for WebAssembly (Core, Gui, Widgets and Test, static, single-threaded) once, into a
# cache; every later web build reuses it. Runs in the Debian 13 system of make web, which has
# Debian's emscripten and qt6-base. Prints the Qt folder on stdout.
#   scripts/qt-wasm.sh              build (or unpack) if missing, then print the folder
#   scripts/qt-wasm.sh --key        only print the cache key
# The Qt is built for the prefix /opt/qt-wasm, which its CMake files record: the caller puts the
# printed folder there (a bind mount). The source is Debian's qt6-base of the same version as
# the system's Qt tools (moc, rcc, uic), which the build runs, with Debian's patches. The key is
# qt-wasm-<version>-<hash>: the version with every character but letters, digits and dots made
# _, and the first 12 hex digits of the sha256 of the configure options one a line, then
# "qt6-base <version>" and "emscripten <emcc -dumpversion>".
# When LUNAWA_QT_ARCHIVES names a folder that holds KEY.tar.xz with a matching KEY.tar.xz.sha256,
# the script unpacks that instead of building (scripts/qt-archive.sh). The build or the unpacking
# goes to a temporary folder, moved into place whole, so an interrupted one leaves no half Qt.
# LUNAWA_CACHE overrides the cache folder; QT_WASM_JOBS the parallel jobs (default 4).
# The last line on stderr says whether Qt was found in the cache, unpacked or built.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cache=${LUNAWA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lunawa}
jobs=${QT_WASM_JOBS:-4}

version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools 2>/dev/null) || {
    echo "qt-wasm: qt6-base-dev-tools is not installed" >&2
    exit 1
}
emscripten=$(emcc -dumpversion 2>/dev/null) || {
    echo "qt-wasm: emcc is missing (Debian's emscripten package)" >&2
    exit 1
}

# What the program links and nothing more: no SQL, network, printing, concurrency, D-Bus or XML;
# the third-party libraries from Qt's own copies, built for wasm with it. Sized for download.
options=(
    -prefix /opt/qt-wasm -platform wasm-emscripten -qt-host-path /usr
    -static -release -optimize-size -nomake examples -nomake tests -nomake benchmarks
    -no-feature-sql -no-feature-network -no-feature-printsupport -no-feature-concurrent
    -no-feature-dbus -no-feature-xml -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz
    -qt-pcre
    -- -DCMAKE_BUILD_TYPE=Release -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
hash=$({ printf '%s\n' "${options[@]}"; echo "qt6-base $version"; echo "emscripten $emscripten"; } |
    sha256sum | cut -c1-12)
key=qt-wasm-${version//[^A-Za-z0-9.]/_}-$hash
prefix=$cache/$key

if [ "${1:-}" = --key ]; then
    echo "$key"
    exit 0
fi
# Qt's configure and its CMake files for a program look for an emsdk; Debian's Emscripten has
# none. What they read of one is the configuration file naming the Emscripten folder, so a
# stand-in at /opt/emsdk is made for both.
if [ ! -e /opt/emsdk/.emscripten ]; then
    mkdir -p /opt/emsdk/upstream
    ln -sfn /usr/share/emscripten /opt/emsdk/upstream/emscripten
    echo "EMSCRIPTEN_ROOT = 'upstream/emscripten'" >/opt/emsdk/.emscripten
fi
found() {
    echo "qt-wasm: Qt for WebAssembly found in the cache: $prefix" >&2
    echo "$prefix"
    exit 0
}
[ ! -x "$prefix/bin/qt-cmake" ] || found
mkdir -p "$cache"
# One build at a time per key; a second caller waits and then finds the finished folder.
exec 9>"$cache/$key.lock"
flock 9
[ ! -x "$prefix/bin/qt-cmake" ] || found

# Holding the lock, any earlier build's folder is stale (a build killed without its trap).
rm -rf "$cache/$key".build.*
work=$(mktemp -d "$cache/$key.build.XXXXXX")
trap 'rm -rf "$work"' EXIT
start=$SECONDS

. "$root/scripts/qt-archive.sh"
if qt_archive_unpack qt-wasm "$key" "$work"; then
    mv "$work/unpack/$key" "$prefix"
    echo "qt-wasm: Qt for WebAssembly unpacked from $LUNAWA_QT_ARCHIVES/$key.tar.xz in" \
         "$((SECONDS - start)) s: $prefix" >&2
    echo "$prefix"
    exit 0
fi
rm -rf "${work:?}"/*

echo "qt-wasm: building Qt $version for WebAssembly in $work (a quarter of an hour on 2 cores)" >&2
(cd "$root" && scripts/install-deps.sh --qt-source) >&2
(cd "$work" && apt-get source -qq "qt6-base=$version" >&2) || {
    echo "qt-wasm: apt-get source qt6-base=$version failed" >&2
    exit 1
}
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
mkdir "$work/build"
(cd "$work/build" && EMSDK=/opt/emsdk PATH=/usr/share/emscripten:$PATH \
    "$src/configure" "${options[@]}" >&2 &&
    cmake --build . --parallel "$jobs" >&2 &&
    DESTDIR=$work/stage cmake --install . >&2)
{
    echo "Qt $version for WebAssembly, Emscripten $emscripten, built by scripts/qt-wasm.sh"
    printf '%s\n' "${options[@]}"
} >"$work/stage/opt/qt-wasm/BUILDINFO.txt"
mv "$work/stage/opt/qt-wasm" "$prefix"
echo "qt-wasm: Qt for WebAssembly built in $((SECONDS - start)) s, $(du -sh "$prefix" | cut -f1)" \
     "installed: $prefix" >&2
echo "$prefix"
