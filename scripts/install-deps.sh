#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the tests and the program need and the machine
# lacks. Quick when everything is already there: it only asks dpkg.
#   scripts/install-deps.sh            what make run, make test and the Linux targets need
#   scripts/install-deps.sh --windows  also the cross compilers, Wine and NSIS of make windows
#                                      and make test-windows, and Debian's source lists, which
#                                      the cross build of Qt fetches its source from
#   scripts/install-deps.sh --web      also what make test-web needs: Chromium, Node.js and npm
#                                      from Debian, and puppeteer-core from web/package-lock.json
#   scripts/install-deps.sh --qt-source  only Debian's source lists, from which scripts/qt-wasm.sh
#                                      fetches Qt's source in the Debian 13 system
#   scripts/install-deps.sh --list     prints the packages of the first, one a line, and
#                                      installs nothing (the Debian 13 system of
#                                      scripts/test-debian13.sh is made with them)
set -euo pipefail

windows=false
web=false
list=false
qt_source=false
[ "${1:-}" = --windows ] && windows=true && qt_source=true
[ "${1:-}" = --web ] && web=true
[ "${1:-}" = --list ] && list=true
[ "${1:-}" = --qt-source ] && qt_source=true

packages=(
    g++ make cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    # The translations: lupdate and lrelease with their CMake functions, and Qt's own texts
    # in Ukrainian, English and Polish (embedded in the program).
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libqt6svg6 qt6-qpa-plugins
    libbenchmark-dev
    xvfb xauth xdotool x11-utils time python3 python3-xlib
    # The locales the suites run under besides C (.ci/run), generated below.
    locales
    # A window manager that frames the windows (tst_windowmanager).
    openbox
    desktop-file-utils appstream devscripts dpkg-dev file
    libxcb1-dev clang clang-tidy clang-format
    # What a screen reader hears (tst_accessibility): a D-Bus session, the AT-SPI bus and an
    # AT-SPI client in Python.
    dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
    # What a blind student hears (tst_screenreader): the screen reader itself, the speech server
    # it talks to with its espeak-ng voices, and dbus-launch for the screen reader's session.
    orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng dbus-x11
    # The lab's data where it goes (tst_labdesktop): another program reading the X clipboard,
    # and a spreadsheet that opens the CSV files, without its desktop parts.
    xclip libreoffice-calc-nogui
    # The program as a native Wayland client (tst_wayland): Qt's Wayland platform plugin, and a
    # headless compositor with its screenshot client.
    qt6-wayland weston
    # The lab's report and the class's codes on paper (tst_paper): a print spooler with a
    # virtual printer that writes PDF files, and poppler's tools that read a PDF's text and
    # render its pages.
    cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils
    # The browser's faces cut down to the characters the program shows (style/), and the test
    # that no character it shows was cut away (tst_translations): fontTools' subsetter and its reader.
    python3-fonttools
    # The test on Debian 13 (make test-debian13): a Debian system made from Debian's archive.
    mmdebstrap
)
# The Windows build: MinGW-w64 (its -posix compilers), dpkg-dev to unpack Qt's source, NSIS for
# the installer, zip; its test: Wine in Xvfb, driven by xdotool, ImageMagick for the window's
# pixels, and the locales' sources, from which it makes the locales that give Wine's user a
# language.
windows_packages=(
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev
    dpkg-dev xz-utils nsis zip unzip
    wine wine64 xvfb xauth xdotool imagemagick locales
)
$windows && packages+=("${windows_packages[@]}")
# The browser's test (make test-web): the page in headless Chromium, driven from Node.js by
# puppeteer-core (installed with npm ci below, which needs npm), and zip for the site's archive.
# A Node.js of another origin than Debian's brings its own npm, which Debian's npm conflicts with.
web_packages=(chromium nodejs zip)
$web && ! command -v npm >/dev/null && web_packages+=(npm)
$web && packages+=("${web_packages[@]}")
# The fonts the program loads by name.
mapfile -t fonts < <(grep '^[a-z0-9]' "$(dirname "$0")/../resources/font-packages.txt")
packages+=("${fonts[@]}")
if $list; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

# apt-get source needs a deb-src entry. Debian 12 ships only binary ones; add the source lists
# of the same archive (the machine's own, a school's mirror where it has one) and suites in a
# file of our own, once, unless some source list is there.
if $qt_source && ! apt-cache showsrc qt6-base >/dev/null 2>&1; then
    root=()
    [ "$(id -u)" -eq 0 ] || root=(sudo)
    list=/etc/apt/sources.list.d/lunawa-deb-src.list
    if [ ! -e "$list" ] && [ ! -e /etc/apt/sources.list.d/lunawa-deb-src.sources ]; then
        . /etc/os-release
        archive=$(scripts/archive-sources.sh "$VERSION_CODENAME") || exit 1
        echo "Adding Debian's source lists for $VERSION_CODENAME in $list"
        keyring=/usr/share/keyrings/debian-archive-keyring.gpg
        awk -v k="$keyring" '$3 !~ /-security$/ { $1 = "deb-src [signed-by=" k "]"; print }' \
            <<<"$archive" | "${root[@]}" tee "$list" >/dev/null
    fi
    "${root[@]}" apt-get -o DPkg::Lock::Timeout=900 update -qq
fi
if [ "${1:-}" = --qt-source ]; then
    exit 0
fi

sudo=()
need_root() {
    [ "$(id -u)" -eq 0 ] && return
    command -v sudo >/dev/null || { echo "Run as root or install sudo: $*" >&2; exit 1; }
    sudo=(sudo)
}

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    need_root "${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    # Another install under way (a second terminal, an update in the background) holds dpkg's
    # lock; wait for it rather than fail.
    wait_lock=(-o DPkg::Lock::Timeout=900)
    "${sudo[@]}" apt-get "${wait_lock[@]}" update -qq
    "${sudo[@]}" apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
fi

# The C library's locales of the languages the program speaks. Qt brings its own locale data,
# but the program's window titles reach the X server through Xlib, which writes a title it
# cannot convert in the C locale as mangled bytes, and X tools read titles in the same way.
locales=(pl_PL.UTF-8 uk_UA.UTF-8 en_US.UTF-8)
absent=()
for l in "${locales[@]}"; do
    locale -a | grep -qx "${l%.UTF-8}.utf8" || absent+=("$l")
done
if [ ${#absent[@]} -gt 0 ]; then
    echo "Generating the locales ${absent[*]}"
    need_root "locale-gen ${absent[*]}"
    for l in "${absent[@]}"; do
        "${sudo[@]}" sed -i "s/^# *\($l UTF-8\)$/\1/" /etc/locale.gen
        grep -qx "$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    done
    "${sudo[@]}" locale-gen >/dev/null
fi

# puppeteer-core, exactly as web/package-lock.json pins it, into web/node_modules; again only when
# the lock has changed since (a copy of it is kept there).
if $web; then
    web_dir=$(cd "$(dirname "$0")/../web" && pwd)
    if ! cmp -s "$web_dir/package-lock.json" "$web_dir/node_modules/.lunawa-lock"; then
        echo "Installing web/package-lock.json's packages with npm ci"
        (cd "$web_dir" && npm ci --no-audit --no-fund --loglevel=error)
        cp "$web_dir/package-lock.json" "$web_dir/node_modules/.lunawa-lock"
    fi
fi
