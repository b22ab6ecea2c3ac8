# The Debian 13 (trixie) system that make test-debian13 and make web work in, sourced by both:
#   . scripts/debian13-system.sh
#   debian13_system NAME [PACKAGE...]   the system of scripts/install-deps.sh --list and the
#                                       PACKAGEs, made once with mmdebstrap into
#                                       ~/.cache/lunawa/NAME-<key> ($XDG_CACHE_HOME or
#                                       $LUNAWA_CACHE move it); sets system
#   debian13_enter                      a writable layer over it with /proc, /sys, /dev,
#                                       /dev/pts, its own /dev/shm and /tmp; sets root
#   debian13_bind FOLDER TARGET         FOLDER of the host mounted at TARGET in the system
#   debian13_sources                    the work tree's sources copied to /root/lunawa
#   in_chroot COMMAND...                COMMAND run as root in the system
# The key is a hash of the suites, the variant and the package list, so a changed list makes a new
# system and every later run on the machine reuses it; systems of NAME with another key are
# removed, those of other NAMEs kept. A system being made that is interrupted leaves nothing in the
# cache. The layer is thrown away at the end, whatever happens, so that the cache stays as
# mmdebstrap made it. The caller sets the trap: trap debian13_cleanup EXIT.
# Needs root (chroot, mount) and the Debian archive of the machine's apt sources on the network.

debian13_suite=trixie
# The archive the machine's own apt sources name (a school's mirror or proxy where it has one),
# with Debian 13's suites.
debian13_sources_text=$(scripts/archive-sources.sh "$debian13_suite") || exit 1
mapfile -t debian13_sources_list <<<"$debian13_sources_text"
debian13_variant=apt
debian13_scratch=
debian13_mounts=()
: "${debian13_tag:=debian13}"

fail() {
    echo "$debian13_tag: FAILED: $*" >&2
    exit 1
}
say() { echo "$debian13_tag: $*"; }

debian13_system() {
    local name=$1 packages key cache old start=$SECONDS
    shift
    [ "$(id -u)" -eq 0 ] || fail "chroot and mount need root"
    command -v mmdebstrap >/dev/null || fail "mmdebstrap is missing: run scripts/install-deps.sh"
    mapfile -t packages < <({ scripts/install-deps.sh --list; [ $# -eq 0 ] || printf '%s\n' "$@"; } |
        sort -u)
    [ ${#packages[@]} -gt 0 ] || fail "scripts/install-deps.sh --list named no package"
    key=$(printf '%s\n' "variant $debian13_variant" "${debian13_sources_list[@]}" "${packages[@]}" |
        sha256sum | cut -c1-16)
    cache=${LUNAWA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/lunawa}
    system=$cache/$name-$key
    if [ -d "$system" ]; then
        say "the system from the cache: $system"
        return
    fi
    say "making the system with mmdebstrap: $system"
    mkdir -p "$cache"
    debian13_scratch=$(mktemp -d "$cache/$name-$key.partial.XXXXXX")
    mmdebstrap --quiet --variant="$debian13_variant" \
        --include="$(IFS=,; echo "${packages[*]}")" \
        "$debian13_suite" "$debian13_scratch/root" "${debian13_sources_list[@]}" ||
        fail "mmdebstrap could not make the system"
    mv "$debian13_scratch/root" "$system"
    rm -rf "$debian13_scratch"
    debian13_scratch=
    # Systems of other keys are of no more use: each is some gigabytes. Only this NAME's: the
    # key is 16 hex digits, so debian13-* does not take debian13-web-*.
    for old in "$cache/$name"-????????????????; do
        [ "$old" = "$system" ] || [ ! -d "$old" ] || { say "removing the old $old"; rm -rf "$old"; }
    done
    say "made in $((SECONDS - start)) s"
}

debian13_cleanup() {
    local status=$? p i
    if [ -n "$debian13_scratch" ]; then
        # Whatever a failed step left running in the chroot holds its mounts.
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/root" 2>/dev/null)" = "$debian13_scratch/root" ] &&
                kill -KILL "${p#/proc/}" 2>/dev/null
        done
        for ((i = ${#debian13_mounts[@]} - 1; i >= 0; i--)); do
            umount "${debian13_mounts[i]}" 2>/dev/null || umount --lazy "${debian13_mounts[i]}" ||
                echo "$debian13_tag: cannot unmount ${debian13_mounts[i]}" >&2
        done
        # Never remove a folder that still has something mounted under it: /dev is the host's.
        if grep -qF " $debian13_scratch/" /proc/self/mounts; then
            echo "$debian13_tag: $debian13_scratch still has mounts; left in place" >&2
        else
            rm -rf "$debian13_scratch"
        fi
    fi
    exit $status
}

debian13_mount() {
    mount "$@"
    debian13_mounts+=("${*: -1}")
}

debian13_enter() {
    debian13_scratch=$(mktemp -d /var/tmp/lunawa-$debian13_tag.XXXXXX)
    root=$debian13_scratch/root
    mkdir "$debian13_scratch/upper" "$debian13_scratch/work" "$root"
    debian13_mount -t overlay overlay \
        -o "lowerdir=$system,upperdir=$debian13_scratch/upper,workdir=$debian13_scratch/work" "$root"
    debian13_mount -t proc proc "$root/proc"
    debian13_mount -t sysfs sysfs "$root/sys"
    debian13_mount --bind /dev "$root/dev"
    debian13_mount --bind /dev/pts "$root/dev/pts"
    debian13_mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    debian13_mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
    cp /etc/resolv.conf "$root/etc/resolv.conf" # apt reaches the archive
}

debian13_bind() {
    mkdir -p "$root$2"
    debian13_mount --bind "$1" "$root$2"
}

# Run as a job that the script waits for: a signal to the script then runs its clean-up at once,
# where bash would otherwise wait for a foreground command to end first.
in_chroot() {
    chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" &
    wait $!
}

# The sources as they are in the work tree, without build folders or anything git ignores.
debian13_sources() {
    mkdir -p "$root/root/lunawa"
    git ls-files -z --cached --others --exclude-standard |
        tar --null --files-from=- --ignore-failed-read -cf - | tar -C "$root/root/lunawa" -xf -
}
