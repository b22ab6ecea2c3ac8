#!/usr/bin/env bash
# make windows: cross-builds Lunawa for 64-bit Windows against the cached Qt (scripts/qt-mingw.sh)
# and packs it twice: a portable zip and an installer made with NSIS.
#   scripts/windows-build.sh BUILD HOST_BUILD
# BUILD is the cross build's folder; HOST_BUILD a native build of the same source, whose
# genpictures renders the pictures. Leaves in BUILD:
#   lunawa-VERSION-win64/          the program folder: lunawa.exe, the DLLs, the Qt plugins
#   lunawa-VERSION-win64.zip       that folder, zipped
#   lunawa-VERSION-setup.exe       the installer
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-windows}
host=${2:-build}
triplet=x86_64-w64-mingw32

genpictures=$PWD/$host/resources/genpictures
[ -x "$genpictures" ] || { echo "windows: no native genpictures in $host" >&2; exit 1; }

start=$SECONDS
# It says in one line on stderr whether Qt was found in the cache, unpacked from an archive of
# LUNAWA_QT_ARCHIVES or built, where, and in how long.
qt=$(scripts/qt-mingw.sh)

# The tests run under Wine through the wrapper, so ctest in BUILD runs them like native ones.
if [ ! -f "$build/build.ninja" ]; then
    "$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DLUNAWA_HOST_GENPICTURES="$genpictures" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$PWD/scripts/wine-test.sh;$qt/bin"
fi
cross=$SECONDS
cmake --build "$build" -j2
echo "windows: cross build $((SECONDS - cross)) s"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=lunawa-$version-win64
dist=$build/$name
rm -rf "$dist" "$build/$name.zip" "$build/lunawa-$version-setup.exe"
mkdir -p "$dist/platforms" "$dist/styles"
# qt_standard_project_setup() gathers every program of a Windows build in the top folder,
# beside the DLLs, so that they start from there.
cp "$build/lunawa.exe" "$dist/"
# The Windows platform and the native widget style; Qt looks for plugins beside the program.
cp "$qt/plugins/platforms/qwindows.dll" "$dist/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$dist/styles/"

# Every DLL the program and the plugins import, found among Qt's and the MinGW runtime's and
# followed to what they import in turn. The rest are Windows' own (KERNEL32, USER32, ...).
gcc_dir=$(dirname "$($triplet-g++-posix -print-libgcc-file-name)")
search=("$qt/bin" "$gcc_dir" "/usr/$triplet/lib")
imports() { $triplet-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
queue=("$dist/lunawa.exe" "$dist/platforms/qwindows.dll" "$dist/styles/qwindowsvistastyle.dll")
while [ ${#queue[@]} -gt 0 ]; do
    file=${queue[0]}
    queue=("${queue[@]:1}")
    for dll in $(imports "$file"); do
        [ -e "$dist/$dll" ] && continue
        for dir in "${search[@]}"; do
            if [ -f "$dir/$dll" ]; then
                cp "$dir/$dll" "$dist/"
                queue+=("$dist/$dll")
                break
            fi
        done
    done
done
find "$dist" -name '*.exe' -o -name '*.dll' | xargs $triplet-strip --strip-unneeded
echo "windows: $name holds $(find "$dist" -type f | wc -l) files, $(du -sh "$dist" | cut -f1)"

(cd "$build" && rm -f "$name.zip" && zip -qr9 "$name.zip" "$name")

# The installer takes the same folder, file by file, and its uninstaller takes those files away.
files=$build/nsis-files.nsh
unfiles=$build/nsis-unfiles.nsh
(
    cd "$dist"
    find . -mindepth 1 -type d | sort | sed 's|^\./||; s|/|\\|g' |
        awk '{print "CreateDirectory \"$INSTDIR\\" $0 "\""}'
    find . -type f | sort | sed 's|^\./||' | while read -r f; do
        printf 'File "/oname=%s" "%s"\n' "${f//\//\\}" "$PWD/$f"
    done
) >"$files"
(
    cd "$dist"
    find . -type f | sort | sed 's|^\./||; s|/|\\|g' | awk '{print "Delete \"$INSTDIR\\" $0 "\""}'
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g' |
        awk '{print "RMDir \"$INSTDIR\\" $0 "\""}'
) >"$unfiles"
makensis -V2 -DVERSION="$version" -DSOURCE="$PWD/$dist" \
    -DICON="$PWD/$build/resources/pictures/lunawa.ico" \
    -DFILES="$PWD/$files" -DUNFILES="$PWD/$unfiles" \
    -DOUTFILE="$PWD/$build/lunawa-$version-setup.exe" resources/windows/lunawa.nsi

for f in "$build/$name.zip" "$build/lunawa-$version-setup.exe"; do
    echo "windows: $f ($(du -h "$f" | cut -f1))"
done
echo "windows: done in $((SECONDS - start)) s"
