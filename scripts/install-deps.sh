#!/usr/bin/env bash
# Installs, with apt-get, whatever the build, the tests and the program need and the machine
# lacks. Quick when everything is already there: it only asks dpkg.
set -euo pipefail

packages=(
    g++ make cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    libqt6svg6 qt6-qpa-plugins
    fonts-liberation fonts-wine fonts-dejavu-core
    libbenchmark-dev
    xvfb xauth xdotool time python3 python3-xlib
    desktop-file-utils appstream devscripts dpkg-dev file
    libxcb1-dev clang clang-tidy clang-format
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo: ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
