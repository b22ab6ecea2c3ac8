#!/usr/bin/env bash
# make test-debian13: the sources and the Debian 12 package on Debian 13 (trixie), with its Qt 6.8.
#   scripts/test-debian13.sh [RELEASE_BUILD [OUTPUT]]
# Makes a Debian 13 system from the machine's Debian archive with mmdebstrap, with the packages that
# scripts/install-deps.sh installs, once, into ~/.cache/lunawa/debian13-<key> ($XDG_CACHE_HOME or
# $LUNAWA_CACHE move it); the key is a hash of the suites, the variant and the package list, so a
# changed list makes a new system and every later run on the machine reuses it. A system being
# made that is interrupted leaves nothing in the cache.
# Each run works on a writable layer over the cached system (overlayfs), thrown away at the end,
# so that the cache stays as mmdebstrap made it. As root in a chroot with /proc, /sys, /dev,
# /dev/pts, its own /dev/shm and /tmp mounted (and unmounted at the end, whatever happens), it
#   - copies the sources in, runs scripts/install-deps.sh, builds, and runs the whole ctest once
#     under LC_ALL=pl_PL.UTF-8;
#   - installs the package of RELEASE_BUILD (make package) with apt, starts the installed program
#     on a private Xvfb and checks its window: its size, and its pixels, saved to
#     OUTPUT/debian13-window.png.
# Needs root (chroot, mount) and the Debian archive of the machine's apt sources on the network.
set -euo pipefail
cd "$(dirname "$0")/.."
release=${1:-build-release}
out=${2:-build-debian13}
suite=trixie
# The archive the machine's own apt sources name (a school's mirror or proxy where it has one),
# with Debian 13's suites.
sources_text=$(scripts/archive-sources.sh "$suite") || exit 1
mapfile -t sources <<<"$sources_text"
variant=apt

fail() {
    echo "debian13: FAILED: $*" >&2
    exit 1
}
say() { echo "debian13: $*"; }
start=$SECONDS
elapsed() { echo "$((SECONDS - start)) s"; }

[ "$(id -u)" -eq 0 ] || fail "chroot and mount need root"
command -v mmdebstrap >/dev/null || fail "mmdebstrap is missing: run scripts/install-deps.sh"

# The system and its key.
mapfile -t packages < <(scripts/install-deps.sh --list | sort -u)
[ ${#packages[@]} -gt 0 ] || fail "scripts/install-deps.sh --list named no package"
key=$(printf '%s\n' "variant $variant" "${sources[@]}" "${packages[@]}" | sha256sum | cut -c1-16)
cache=${LUNAWA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lunawa}
system=$cache/debian13-$key

scratch=
mounts=()
cleanup() {
    local status=$?
    if [ -n "$scratch" ]; then
        # Whatever a failed step left running in the chroot holds its mounts.
        local p
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/root" 2>/dev/null)" = "$scratch/root" ] && kill -KILL "${p#/proc/}" 2>/dev/null
        done
        local i
        for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
            umount "${mounts[i]}" 2>/dev/null || umount --lazy "${mounts[i]}" ||
                echo "debian13: cannot unmount ${mounts[i]}" >&2
        done
        # Never remove a folder that still has something mounted under it: /dev is the host's.
        if grep -qF " $scratch/" /proc/self/mounts; then
            echo "debian13: $scratch still has mounts; left in place" >&2
        else
            rm -rf "$scratch"
        fi
    fi
    exit $status
}
trap cleanup EXIT
trap 'exit 143' TERM INT

if [ -d "$system" ]; then
    say "the system from the cache: $system"
else
    say "making the system with mmdebstrap: $system"
    mkdir -p "$cache"
    scratch=$(mktemp -d "$cache/debian13-$key.partial.XXXXXX")
    mmdebstrap --quiet --variant="$variant" --include="$(IFS=,; echo "${packages[*]}")" \
        "$suite" "$scratch/root" "${sources[@]}" || fail "mmdebstrap could not make the system"
    mv "$scratch/root" "$system"
    rm -rf "$scratch"
    scratch=
    # Systems of other keys are of no more use: each is some gigabytes.
    for old in "$cache"/debian13-*; do
        [ "$old" = "$system" ] || { say "removing the old $old"; rm -rf "$old"; }
    done
    say "made in $(elapsed)"
fi

# A writable layer over the cached system, and what the tests need mounted in it.
scratch=$(mktemp -d /var/tmp/lunawa-debian13.XXXXXX)
root=$scratch/root
mkdir "$scratch/upper" "$scratch/work" "$root"
mount -t overlay overlay \
    -o "lowerdir=$system,upperdir=$scratch/upper,workdir=$scratch/work" "$root"
mounts+=("$root")
mount_in() {
    mount "$@"
    mounts+=("${*: -1}")
}
mount_in -t proc proc "$root/proc"
mount_in -t sysfs sysfs "$root/sys"
mount_in --bind /dev "$root/dev"
mount_in --bind /dev/pts "$root/dev/pts"
mount_in -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mount_in -t tmpfs -o mode=1777 tmpfs "$root/tmp"
cp /etc/resolv.conf "$root/etc/resolv.conf" # apt reaches the archive for the package's check

# Run as a job that the script waits for: a signal to the script then runs its clean-up at once,
# where bash would otherwise wait for a foreground command to end first.
in_chroot() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" &
    wait $!
}

# The sources as they are in the work tree, without build folders or anything git ignores.
mkdir "$root/root/lunawa"
git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - | tar -C "$root/root/lunawa" -xf -
say "$(in_chroot sh -c '. /etc/os-release; echo "$PRETTY_NAME"'), Qt $(in_chroot dpkg-query -W -f='${Version}' qt6-base-dev)"

t=$SECONDS
in_chroot bash -c 'cd /root/lunawa && scripts/install-deps.sh' ||
    fail "scripts/install-deps.sh failed on Debian 13"
in_chroot bash -c 'cd /root/lunawa && cmake --preset default >/dev/null && cmake --build build -j2' ||
    fail "the build failed on Debian 13"
say "install-deps.sh and the build: $((SECONDS - t)) s"
t=$SECONDS
# A failing suite does not stop the package's check; the run fails at the end.
suites=passed
in_chroot env LC_ALL=pl_PL.UTF-8 bash -c 'cd /root/lunawa/build && ctest --output-on-failure' ||
    suites=failed
say "ctest under pl_PL $suites: $((SECONDS - t)) s"

# The Debian 12 package, installed as a user would, with apt from the archive.
t=$SECONDS
shopt -s nullglob
debs=("$release"/lunawa_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one lunawa_*.deb in $release (make package), found ${#debs[@]}"
deb=${debs[0]}
cp "$deb" "$root/root/"
in_chroot env DEBIAN_FRONTEND=noninteractive bash -c \
    "apt-get update -qq && apt-get install -y -qq /root/${deb##*/} >/dev/null" ||
    fail "apt could not install ${deb##*/} on Debian 13"
[ "$(in_chroot dpkg-query -W -f='${db:Status-Status}' lunawa)" = installed ] ||
    fail "lunawa is not installed"
# The installed program on a private X server: its main window, 660 pixels wide, painted.
cat >"$root/tmp/check-window.sh" <<'EOF'
set -euo pipefail
lunawa >/tmp/lunawa.log 2>&1 &
program=$!
id=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program" --name '^Lunawa$' | head -n 1) ||
    { cat /tmp/lunawa.log >&2; echo "no window Lunawa within 20 s" >&2; exit 1; }
sleep 2 # the panels are drawn after the window shows
kill -0 "$program" || { cat /tmp/lunawa.log >&2; echo "lunawa ended" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$id")"
echo "window $id: ${WIDTH}x$HEIGHT"
[ "$WIDTH" -eq 660 ] || { echo "the window is $WIDTH pixels wide, not 660" >&2; exit 1; }
python3 scripts/window-shot.py "$id" /tmp/debian13-window.png
kill "$program"
wait "$program" || true
EOF
[ "$(in_chroot sh -c 'command -v lunawa')" = /usr/bin/lunawa ] || fail "lunawa is not /usr/bin/lunawa"
in_chroot env LC_ALL=pl_PL.UTF-8 bash -c 'cd /root/lunawa && scripts/with-xvfb.sh bash /tmp/check-window.sh' ||
    fail "the installed program did not show its window"
mkdir -p "$out"
cp "$root/tmp/debian13-window.png" "$out/"
say "the package installed and its window checked: $((SECONDS - t)) s"
[ $suites = passed ] || fail "ctest failed on Debian 13 (above), in $(elapsed)"
say "passed in $(elapsed)"
