#!/usr/bin/env bash
# make web: Lunawa for the browser, built in the Debian 13 system of scripts/debian13-system.sh
# with Debian's emscripten added, against Qt for WebAssembly (scripts/qt-wasm.sh) at /opt/qt-wasm.
#   scripts/web-build.sh [OUTPUT]
# Leaves in OUTPUT (build-web):
#   site/                  the static folder a web server serves: index.html and what it loads
#   lunawa-VERSION-web.zip that folder, zipped
#   baseline/              with LUNAWA_WEB_BASELINE=1: the bare window of make bench-web, served
#                          the same way
# The build folders stay in OUTPUT between runs, so a second build only compiles what changed.
# LUNAWA_WEB_CMAKE_ARGS adds settings to the browser build's configuration (build-web/wasm).
# LUNAWA_CACHE holds the system and the Qt; LUNAWA_QT_ARCHIVES a folder of prebuilt Qt archives.
# Needs root (chroot, mount) and, the first time, Debian's archive on the network.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-web}
debian13_tag=web
. scripts/debian13-system.sh
start=$SECONDS
trap debian13_cleanup EXIT
trap 'exit 143' TERM INT

debian13_system debian13-web emscripten
cache=${LUNAWA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lunawa}
debian13_enter
debian13_sources
mkdir -p "$out"
out=$(cd "$out" && pwd)
debian13_bind "$out" /root/lunawa/build-web
debian13_bind "$cache" /root/cache
archives=()
if [ -n "${LUNAWA_QT_ARCHIVES:-}" ] && [ -d "$LUNAWA_QT_ARCHIVES" ]; then
    debian13_bind "$(cd "$LUNAWA_QT_ARCHIVES" && pwd)" /root/archives
    archives=(LUNAWA_QT_ARCHIVES=/root/archives)
fi

qt=$(in_chroot env LUNAWA_CACHE=/root/cache "${archives[@]}" /root/lunawa/scripts/qt-wasm.sh) ||
    fail "no Qt for WebAssembly"
debian13_bind "$cache/${qt#/root/cache/}" /opt/qt-wasm

# genpictures renders the pictures on the build machine: a native build of it alone.
t=$SECONDS
in_chroot bash -c 'cd /root/lunawa && cmake -S . -B build-web/host -G Ninja \
        -DCMAKE_BUILD_TYPE=Release >/dev/null && cmake --build build-web/host -j4 --target genpictures' ||
    fail "the native genpictures did not build"
# Qt's CMake files find Emscripten through the emsdk stand-in that scripts/qt-wasm.sh made.
targets=all
[ "${LUNAWA_WEB_BASELINE:-}" != 1 ] || targets="all lunawa_baseline_site"
in_chroot env EMSDK=/opt/emsdk LUNAWA_WEB_CMAKE_ARGS="${LUNAWA_WEB_CMAKE_ARGS:-}" \
    TARGETS="$targets" \
    bash -c 'cd /root/lunawa &&
    /opt/qt-wasm/bin/qt-cmake -S . -B build-web/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
            -DLUNAWA_HOST_GENPICTURES=/root/lunawa/build-web/host/resources/genpictures \
            $LUNAWA_WEB_CMAKE_ARGS >/dev/null && cmake --build build-web/wasm -j4 --target $TARGETS' ||
    fail "the browser build failed"
say "built in $((SECONDS - t)) s"

rm -rf "$out/site" "$out/baseline"
cp -r "$out/wasm/web/site" "$out/site"
[ "${LUNAWA_WEB_BASELINE:-}" != 1 ] || cp -r "$out/wasm/web/baseline" "$out/baseline"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$out/wasm/CMakeCache.txt")
zip=$out/lunawa-$version-web.zip
rm -f "$zip"
(cd "$out" && cp -r site "lunawa-$version-web" && zip -qr9 "$zip" "lunawa-$version-web" &&
    rm -rf "lunawa-$version-web")
say "$out/site: $(du -sh "$out/site" | cut -f1), $(gzip -9c "$out/site/lunawa.wasm" | wc -c) bytes of" \
    "lunawa.wasm gzip-compressed; $zip; in $((SECONDS - start)) s"
