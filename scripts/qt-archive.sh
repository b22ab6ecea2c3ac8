# The prebuilt Qt archives of scripts/qt-mingw.sh and scripts/qt-wasm.sh, sourced by both.
#   qt_archive_unpack TAG KEY WORK
# checks LUNAWA_QT_ARCHIVES/KEY.tar.xz against its KEY.tar.xz.sha256 and unpacks it into
# WORK/unpack/KEY; or says why not on stderr (TAG: no prebuilt Qt unpacked: ...; building it) and
# fails. The archive is copied into WORK first, so what is checked is what is unpacked. TAG also
# names the archives of other keys that the message lists (TAG-*.tar.xz).

qt_archive_why() {
    echo "$qt_archive_tag: no prebuilt Qt unpacked: $*; building it" >&2
    return 1
}

qt_archive_unpack() {
    qt_archive_tag=$1
    local key=$2 work=$3 dir=${LUNAWA_QT_ARCHIVES:-} archive_name=$2.tar.xz sum name actual others
    local copy=$3/$2.tar.xz why=qt_archive_why
    [ -n "$dir" ] || $why "LUNAWA_QT_ARCHIVES names no folder of archives" || return 1
    [ -d "$dir" ] || $why "LUNAWA_QT_ARCHIVES=$dir is not a folder" || return 1
    if [ ! -f "$dir/$archive_name" ]; then
        others=$(cd "$dir" && ls -- "$qt_archive_tag"-*.tar.xz 2>/dev/null | tr '\n' ' ')
        $why "$dir has no $archive_name${others:+ (only another key: ${others% })}" || return 1
    fi
    [ -f "$dir/$archive_name.sha256" ] || $why "$dir has no $archive_name.sha256" || return 1
    read -r sum name <"$dir/$archive_name.sha256" || true
    [ "${name#\*}" = "$archive_name" ] ||
        $why "$archive_name.sha256 names ${name:-no file}, not $archive_name" || return 1
    cp "$dir/$archive_name" "$copy" || $why "$dir/$archive_name could not be copied" || return 1
    actual=$(sha256sum "$copy" | cut -d' ' -f1)
    [ "$actual" = "$sum" ] ||
        $why "the checksum of $dir/$archive_name ($actual) does not match its .sha256 ($sum)" ||
        return 1
    # Only the key's folder, nothing above or beside it.
    tar -tJf "$copy" >"$work/list" 2>"$work/tar.err" ||
        $why "$dir/$archive_name is broken ($(head -n1 "$work/tar.err"))" || return 1
    if awk -v k="$key" '($0 != k && index($0, k "/") != 1) || /(^|\/)\.\.(\/|$)/ { bad = 1 }
                        END { exit !bad }' "$work/list"; then
        $why "$dir/$archive_name holds more than the folder $key" || return 1
    fi
    mkdir "$work/unpack" && tar -xJf "$copy" -C "$work/unpack" --no-same-owner 2>"$work/tar.err" ||
        $why "$dir/$archive_name is broken ($(head -n1 "$work/tar.err"))" || return 1
    rm -f "$copy"
    [ -x "$work/unpack/$key/bin/qt-cmake" ] ||
        $why "$dir/$archive_name holds no $key/bin/qt-cmake" || return 1
}
