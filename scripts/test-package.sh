#!/usr/bin/env bash
# Checks the Debian package that `make package` built: its control fields, that a machine with
# Debian's repositories can satisfy its dependencies, that its files land where a Linux desktop
# looks for them, and that the installed program starts and stays up. Unpacks into a scratch
# root with dpkg -x; the machine's own installation is left alone.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-release}
root=${2:-build-pkg/root}
id=io.github.lunawa.Lunawa

fail() {
    echo "package: FAILED: $*" >&2
    exit 1
}

shopt -s nullglob
debs=("$build"/lunawa_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one lunawa_*.deb in $build, found ${#debs[@]}"
deb=${debs[0]}
echo "== $deb"

# Control fields: dependencies found by dpkg-shlibdeps and the fonts named by hand.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = lunawa ] || fail "Package is $(field Package)"
[[ "$(field Maintainer)" == "Autorzy programu Lunawa <"*@*">" ]] || fail "Maintainer: $(field Maintainer)"
[ -n "$(field Description)" ] || fail "no Description"
depends=$(field Depends)
echo "Depends: $depends"
names=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
mapfile -t fonts < <(grep '^[a-z0-9]' resources/font-packages.txt)
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 "${fonts[@]}"; do
    grep -qxF "$dep" <<<"$names" || fail "Depends lacks $dep"
done
# The package never links Qt Svg: the icons are rendered to PNG at build time.
! grep -q libqt6svg <<<"$depends" || fail "Depends names Qt Svg"
apt-get install --simulate --quiet=2 "$PWD/$deb" >/dev/null || fail "apt cannot install $deb"

# Exactly these files, nothing of the build or the tests.
expected=(
    ./usr/bin/lunawa
    ./usr/share/applications/$id.desktop
    ./usr/share/metainfo/$id.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/$id.svg
)
read -ra theme_sizes < <(sed -n 's/^theme //p' resources/icon-sizes.txt)
[ ${#theme_sizes[@]} -gt 0 ] || fail "no theme sizes in resources/icon-sizes.txt"
for size in "${theme_sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
actual=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
if [ "$actual" != "$(printf '%s\n' "${expected[@]}" | sort)" ]; then
    diff <(printf '%s\n' "${expected[@]}" | sort) <(echo "$actual") >&2 || true
    fail "the package holds other files than expected (diff above: < expected, > packaged)"
fi

rm -rf "$root"
mkdir -p "$root"
dpkg -x "$deb" "$root"
share=$root/usr/share
[ -x "$root/usr/bin/lunawa" ] || fail "lunawa is not executable"
for size in "${theme_sizes[@]}"; do
    file "$share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -q "PNG image data, $size x $size" ||
        fail "icon ${size}x${size} is not a $size-pixel PNG"
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$id.svg" || fail "scalable icon is no SVG"
desktop-file-validate "$share/applications/$id.desktop" | { ! grep -E 'error|warning'; } ||
    fail "desktop entry does not validate"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "metainfo does not validate"
# The entry starts the packaged program and shows the packaged icon.
grep -qx "Exec=lunawa" "$share/applications/$id.desktop" || fail "Exec is not lunawa"
grep -qx "Exec=env QT_SCALE_FACTOR=2 lunawa" "$share/applications/$id.desktop" ||
    fail "the projector action does not start lunawa at twice the size"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "Icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$share/metainfo/$id.metainfo.xml" ||
    fail "metainfo does not launch $id.desktop"

scripts/check-hardening.sh "$root/usr/bin/lunawa"

# Start the installed program without a display server, in the runtime folder a desktop
# session provides; it must run until it is stopped and say nothing on the way.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
err=$scratch/stderr
mkdir -m 700 "$scratch/runtime"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/runtime" \
    timeout --signal=TERM 5 "$root/usr/bin/lunawa" 2>"$err" >/dev/null || status=$?
[ $status -eq 124 ] || { cat "$err" >&2; fail "lunawa ended by itself with status $status"; }
# The offscreen platform itself notes that it cannot pass a fixed size on to a window manager;
# that line is Qt's, not the program's. Anything else is a fault.
if grep -vxF 'This plugin does not support propagateSizeHints()' "$err" >&2; then
    fail "lunawa wrote to stderr"
fi
echo "lunawa ran for 5 s and was stopped"
echo "package: passed"
