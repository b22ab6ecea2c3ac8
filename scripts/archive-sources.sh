#!/usr/bin/env bash
# Prints the machine's own Debian archive, as its apt sources name it, for another release:
#   scripts/archive-sources.sh SUITE
# One line for each binary source of this release's suites (bookworm, bookworm-updates,
# bookworm-security), "deb URI SUITE COMPONENTS", with this release's name replaced by SUITE:
# the same URI with "trixie" for "bookworm". So a school's mirror or proxy serves
# whatever the scripts fetch. Reads /etc/apt/sources.list and /etc/apt/sources.list.d/*.list and
# *.sources, in both of apt's formats, as apt does ($LUNAWA_APT_SOURCES names other files, for
# the tests). Sources of other suites (a vendor's repository) are left out. Exits 1 with a
# sentence when no source of this release is configured.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 SUITE" >&2; exit 2; }
target=$1
. /etc/os-release
release=${LUNAWA_APT_RELEASE:-$VERSION_CODENAME}

if [ -n "${LUNAWA_APT_SOURCES:-}" ]; then
    read -r -a files <<<"$LUNAWA_APT_SOURCES"
else
    shopt -s nullglob
    files=(/etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
fi

entries() {
    local f
    for f in "${files[@]}"; do
        [ -r "$f" ] || continue
        case $f in
        *.sources)
            # deb822: paragraphs of fields; several URIs and suites make one entry each.
            awk '
                function flush(   i, j, nu, ns, u, s) {
                    if (types ~ /(^| )deb( |$)/ && tolower(enabled) != "no") {
                        nu = split(uris, u, " "); ns = split(suites, s, " ")
                        for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++)
                            print u[i], s[j], components
                    }
                    types = uris = suites = components = ""; enabled = "yes"
                }
                BEGIN { enabled = "yes" }
                /^[ \t]*#/ { next }
                /^[ \t]*$/ { flush(); next }
                {
                    field = tolower($1); sub(/:$/, "", field)
                    value = $0; sub(/^[^:]*:[ \t]*/, "", value)
                    if (field == "types") types = value
                    else if (field == "uris") uris = value
                    else if (field == "suites") suites = value
                    else if (field == "components") components = value
                    else if (field == "enabled") enabled = value
                }
                END { flush() }' "$f"
            ;;
        *)
            # One line an entry: deb [options] URI SUITE COMPONENTS...
            sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$f" |
                awk '$1 == "deb" && NF >= 3 { line = $2 " " $3; for (i = 4; i <= NF; i++) line = line " " $i; print line }'
            ;;
        esac
    done
}

found=false
while read -r uri suite components; do
    case $suite in
    "$release" | "$release"-updates | "$release"-security)
        echo "deb $uri ${target}${suite#"$release"} ${components:-main}"
        found=true
        ;;
    esac
done < <(entries | awk '!seen[$0]++')
$found || {
    echo "archive-sources: the machine's apt sources name no Debian archive for $release" \
        "(/etc/apt/sources.list, /etc/apt/sources.list.d): add one, as apt itself needs" >&2
    exit 1
}
