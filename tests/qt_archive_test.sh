#!/usr/bin/env bash
# scripts/qt-mingw.sh with a folder of prebuilt archives (LUNAWA_QT_ARCHIVES), offline and in a
# scratch folder: a tiny fake Qt, stub dpkg-query and MinGW compiler (so that the key is known
# and the same everywhere) and a stub apt-get that fails at once, so that a fallback to building
# ends quickly and harmlessly.
#   tests/qt_archive_test.sh [scripts/qt-mingw.sh]
# Checks: a matching archive is unpacked; a second run finds it in the cache; the prefix it
# records is rewritten for another cache folder (text files only, target_qt.conf's relative
# host paths too); a wrong checksum, another key and a truncated archive are refused with the
# reason and end in the build, leaving no prefix and no temporary folder; --archive writes an
# archive and checksum that unpack again.
set -euo pipefail
script=$(realpath "${1:-$(dirname "$0")/../scripts/qt-mingw.sh}")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
unset LUNAWA_QT_ARCHIVES XDG_CACHE_HOME QT_MINGW_JOBS

fail() {
    echo "qt_archive_test: FAILED: $*" >&2
    [ ! -s "$tmp/err" ] || sed 's/^/  stderr: /' "$tmp/err" >&2
    exit 1
}

mkdir "$tmp/bin"
cat >"$tmp/bin/dpkg-query" <<'EOF'
#!/bin/sh
printf '6.0.0+test-1'
EOF
cat >"$tmp/bin/x86_64-w64-mingw32-g++-posix" <<'EOF'
#!/bin/sh
echo 0-test
EOF
cat >"$tmp/bin/apt-get" <<'EOF'
#!/bin/sh
echo "apt-get (test stub): no network here" >&2
exit 100
EOF
chmod +x "$tmp/bin"/*
export PATH=$tmp/bin:$PATH

key=$(basename "$(LUNAWA_CACHE=$tmp/any "$script" --prefix)")
case $key in qt-mingw-6.0.0_test_1-????????????) ;; *) fail "unexpected key $key" ;; esac

# A fake Qt in $1/$key, built for the prefix $2: the files that name the prefix as the real one's
# do, a DLL that names its build folder, and a megabyte that does not compress, so that a
# truncated archive breaks in the middle of it.
fake_qt() {
    local q=$1/$key p=$2
    mkdir -p "$q/bin" "$q/lib/cmake/Qt6" "$q/lib/pkgconfig" "$q/plugins"
    printf '#!/bin/sh\necho fake qt-cmake\n' >"$q/bin/qt-cmake"
    chmod +x "$q/bin/qt-cmake"
    echo 'set(CMAKE_SYSTEM_NAME Windows)' >"$q/mingw-w64-x86_64.cmake"
    printf 'set(__qt_initially_configured_toolchain_file "%s")\n' \
        "$p/mingw-w64-x86_64.cmake" >"$q/lib/cmake/Qt6/qt.toolchain.cmake"
    printf 'prefix=%s\nlibdir=${prefix}/lib\n' "$p" >"$q/lib/pkgconfig/Qt6Core.pc"
    printf 'QMAKE_PRL_BUILD_DIR = %s.build.abcdef/build/src/corelib\n' "$p" >"$q/lib/Qt6Core.prl"
    printf 'MZ\0\0%s.build.abcdef/src/corelib/qfile.cpp\0\1\2' "$p" >"$q/bin/Qt6Core.dll"
    printf '[Paths]\nPrefix=../\nHostPrefix=%s\nHostBinaries=lib/qt6/bin\nHostData=%s\n' \
        "$(realpath -ms --relative-to="$p/bin" /usr)" "$(realpath -ms --relative-to=/usr "$p")" \
        >"$q/bin/target_qt.conf"
    head -c 1000000 /dev/urandom >"$q/plugins/ballast.dll"
}
# Packs $1/$2 as $3/$4.tar.xz (default: named by the folder) with its checksum.
pack() {
    mkdir -p "$3"
    tar -C "$1" -cJf "$3/${4:-$2}.tar.xz" "$2"
    (cd "$3" && sha256sum "${4:-$2}.tar.xz" >"${4:-$2}.tar.xz.sha256")
}
# Runs the script with LUNAWA_CACHE=$1 and LUNAWA_QT_ARCHIVES=$2; sets out and status.
run() {
    status=0
    out=$(LUNAWA_CACHE=$1 LUNAWA_QT_ARCHIVES=$2 "$script" 2>"$tmp/err") || status=$?
}
said() { grep -qF -- "$1" "$tmp/err" || fail "${2:-} did not say: $1"; }
no_leftovers() {
    [ ! -e "$1/$key" ] || fail "$2 left a prefix $1/$key"
    local left
    left=$(find "$1" -mindepth 1 -maxdepth 1 ! -name "$key.lock")
    [ -z "$left" ] || fail "$2 left in the cache: $left"
}
# A refused archive: the reason, then the build, which the stub apt-get stops.
refused() {
    [ $status -ne 0 ] || fail "$2: the script succeeded"
    [ -z "$out" ] || fail "$2: printed a prefix: $out"
    said "no prebuilt Qt unpacked: " "$2"
    said "$1" "$2"
    said "building Qt 6.0.0+test-1" "$2"
    said "apt-get source qt6-base=6.0.0+test-1 failed" "$2"
    no_leftovers "$cache" "$2"
}

# 1. A matching archive, built for this very cache folder: unpacked as it is.
cache=$tmp/cache1
fake_qt "$tmp/src1" "$cache/$key"
pack "$tmp/src1" "$key" "$tmp/arch1"
run "$cache" "$tmp/arch1"
[ $status -eq 0 ] || fail "matching archive: status $status"
[ "$out" = "$cache/$key" ] || fail "matching archive: printed '$out', not $cache/$key"
said "Qt for Windows unpacked from $tmp/arch1/$key.tar.xz" "matching archive"
[ "$(tail -n1 "$tmp/err")" = "$(grep -F 'unpacked from' "$tmp/err")" ] ||
    fail "matching archive: the outcome is not the last line on stderr"
[ -x "$cache/$key/bin/qt-cmake" ] || fail "matching archive: no executable bin/qt-cmake"
diff -r "$tmp/src1/$key" "$cache/$key" >/dev/null || fail "matching archive: files differ"
[ "$(ls -A "$cache")" = "$key
$key.lock" ] || fail "matching archive: the cache holds $(ls -A "$cache" | tr '\n' ' ')"

# 2. Again: found in the cache, nothing unpacked.
run "$cache" "$tmp/arch1"
[ $status -eq 0 ] && [ "$out" = "$cache/$key" ] || fail "second run: status $status, '$out'"
said "Qt for Windows found in the cache: $cache/$key" "second run"
grep -qF unpacked "$tmp/err" && fail "second run unpacked again"

# 3. An archive built for another user's cache, unpacked into a deeper cache folder: every text
# file names the new prefix, the DLL is untouched, target_qt.conf still finds /usr.
old=/root/.cache/lunawa/$key
cache=$tmp/a/b/c/d/cache3
new=$cache/$key
fake_qt "$tmp/src3" "$old"
pack "$tmp/src3" "$key" "$tmp/arch3"
run "$cache" "$tmp/arch3"
[ $status -eq 0 ] && [ "$out" = "$new" ] || fail "other prefix: status $status, '$out'"
said "rewrote the prefix $old as $new" "other prefix"
left=$(grep -rlIF "$old" "$new" || true)
[ -z "$left" ] || fail "other prefix: the old one still named in" $left
grep -qxF "set(__qt_initially_configured_toolchain_file \"$new/mingw-w64-x86_64.cmake\")" \
    "$new/lib/cmake/Qt6/qt.toolchain.cmake" || fail "other prefix: toolchain path not rewritten"
grep -qxF "prefix=$new" "$new/lib/pkgconfig/Qt6Core.pc" || fail "other prefix: .pc not rewritten"
grep -qF "$new.build.abcdef/" "$new/lib/Qt6Core.prl" || fail "other prefix: .prl not rewritten"
cmp -s "$tmp/src3/$key/bin/Qt6Core.dll" "$new/bin/Qt6Core.dll" || fail "other prefix: DLL changed"
cmp -s "$tmp/src3/$key/plugins/ballast.dll" "$new/plugins/ballast.dll" ||
    fail "other prefix: ballast.dll changed"
host=$(sed -n 's/^HostPrefix=//p' "$new/bin/target_qt.conf")
data=$(sed -n 's/^HostData=//p' "$new/bin/target_qt.conf")
[ "$(realpath -ms "$new/bin/$host")" = /usr ] || fail "other prefix: HostPrefix=$host"
[ "$(realpath -ms "/usr/$data")" = "$new" ] || fail "other prefix: HostData=$data"
[ -x "$new/bin/qt-cmake" ] || fail "other prefix: bin/qt-cmake lost its mode"
left=$(find "$cache" -mindepth 1 -maxdepth 1 ! -name "$key" ! -name "$key.lock")
[ -z "$left" ] || fail "other prefix: left $left"

# 4. --archive writes the cached Qt as an archive with its checksum, which unpacks again.
run_archive=$(LUNAWA_CACHE=$cache "$script" --archive "$tmp/out" 2>"$tmp/err") ||
    fail "--archive failed"
[ "$run_archive" = "$tmp/out/$key.tar.xz" ] || fail "--archive printed '$run_archive'"
(cd "$tmp/out" && sha256sum --check --status "$key.tar.xz.sha256") || fail "--archive: checksum"
grep -qxE "[0-9a-f]{64}  $key\.tar\.xz" "$tmp/out/$key.tar.xz.sha256" ||
    fail "--archive: not in sha256sum format: $(cat "$tmp/out/$key.tar.xz.sha256")"
tar -tJf "$tmp/out/$key.tar.xz" | grep -v "^$key/" && fail "--archive: entries outside $key/"
[ "$(ls -A "$tmp/out")" = "$key.tar.xz
$key.tar.xz.sha256" ] || fail "--archive: the folder holds $(ls -A "$tmp/out" | tr '\n' ' ')"
cache=$tmp/cache4
run "$cache" "$tmp/out"
[ $status -eq 0 ] && [ "$out" = "$cache/$key" ] || fail "--archive's archive: status $status"
grep -qF "\"$cache/$key/mingw-w64-x86_64.cmake\"" "$cache/$key/lib/cmake/Qt6/qt.toolchain.cmake" ||
    fail "--archive's archive: toolchain path not rewritten"
said "rewrote the prefix $new as $cache/$key" "--archive's archive"
host=$(sed -n 's/^HostPrefix=//p' "$cache/$key/bin/target_qt.conf")
[ "$(realpath -ms "$cache/$key/bin/$host")" = /usr ] || fail "--archive's archive: HostPrefix=$host"

# 5. A checksum that does not match: refused, built instead.
cache=$tmp/cache5
cp -r "$tmp/arch1" "$tmp/arch5"
echo "$(printf '0%.0s' {1..64})  $key.tar.xz" >"$tmp/arch5/$key.tar.xz.sha256"
run "$cache" "$tmp/arch5"
refused "does not match its .sha256" "wrong checksum"

# 6. Only an archive of another key: ignored, built instead.
cache=$tmp/cache6
other=${key%-*}-000000000000
mkdir "$tmp/src6"
cp -r "$tmp/src1/$key" "$tmp/src6/$other"
pack "$tmp/src6" "$other" "$tmp/arch6"
run "$cache" "$tmp/arch6"
refused "has no $key.tar.xz (only another key: $other.tar.xz)" "another key"

# 7. A truncated archive whose checksum matches it: refused as broken, nothing half unpacked.
cache=$tmp/cache7
mkdir "$tmp/arch7"
size=$(stat -c %s "$tmp/arch1/$key.tar.xz")
head -c $((size / 2)) "$tmp/arch1/$key.tar.xz" >"$tmp/arch7/$key.tar.xz"
(cd "$tmp/arch7" && sha256sum "$key.tar.xz" >"$key.tar.xz.sha256")
run "$cache" "$tmp/arch7"
refused "$tmp/arch7/$key.tar.xz is broken" "truncated archive"

# 8. No folder of archives at all: built, as before.
cache=$tmp/cache8
run "$cache" ""
refused "LUNAWA_QT_ARCHIVES names no folder of archives" "no archives"

echo "qt_archive_test: all cases passed"
