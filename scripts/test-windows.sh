#!/usr/bin/env bash
# make test-windows: the Windows build under Wine, in an Xvfb of its own and a fresh Wine prefix.
#   scripts/test-windows.sh BUILD HOST_BUILD
# 1. Every test suite of the cross build, through ctest and scripts/wine-test.sh, each with a
#    timeout, in the caller's language; the suites that exist only in the native build
#    (HOST_BUILD) are named. The lab's reports that tst_paper saved as PDF under a Polish folder
#    name are read back with pdftotext.
# From here on the user's language is set for each step; Polish unless the step says otherwise.
# 2. The installer speaks the user's language: started under Ukrainian, English and Polish, it
#    offers that language first and its window has that language's title; it is cancelled.
#    Then it is run silently; the installed program holds its translations and Qt's; started from
#    the user's programs folder: its window "Lunawa" of 660 x 565 with the start-up hint, the beam
#    at 100 % and 450 nm pixel for pixel as the native program draws it, and "Koniec" ending it
#    with status 0. Under Ukrainian and English its hint has the translated title, from
#    resources/translations; with --language pl it is Polish again.
#    The teacher's commands, the key of a class's codes, --help and --version print what the
#    native program prints, in each language.
#    Then the uninstaller, run silently, takes everything away again.
# 3. Before the uninstaller, under openbox: the installed program's main window and "O programie"
#    keep their size when asked for another, and give the window manager a minimum size equal to
#    the maximum.
# Screenshots go to BUILD/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
# An X server of our own, from scripts/with-xvfb.sh: the script starts itself again on it.
[ -n "${LUNAWA_XVFB_DISPLAY:-}" ] ||
    exec scripts/with-xvfb.sh --screen 1280x1024x24 scripts/test-windows.sh "$@"
build=${1:-build-windows}
host=${2:-build}
shots=$build/screenshots
start=$SECONDS

fail() {
    echo "test-windows: FAILED: $*" >&2
    exit 1
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$PWD/$build/lunawa-$version-setup.exe
[ -f "$setup" ] || fail "no $setup (make windows builds it)"
[ -x "$host/app/lunawa" ] || fail "no native lunawa in $host"

scratch=$(mktemp -d)
cleanup() {
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# A fresh prefix. Wine would offer to download its .NET and HTML engines; the program needs
# neither, and the offer is a dialog that would wait for ever.
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
t=$SECONDS
timeout 180 wineboot -i >/dev/null 2>&1 || fail "wineboot could not create a prefix"
wineserver -w
echo "test-windows: fresh Wine prefix in $((SECONDS - t)) s"

# 1. The test suites.
t=$SECONDS
suites_status=0
rm -rf "$build/paper" # where tst_paper leaves the reports it saves
(cd "$build" && ctest --output-on-failure --timeout 300) || suites_status=$?
echo "test-windows: test suites under Wine in $((SECONDS - t)) s"
linux_only=$(comm -23 <(cd "$host" && ctest -N | sed -n 's/^ *Test *#[0-9]*: //p' | sort) \
                      <(cd "$build" && ctest -N | sed -n 's/^ *Test *#[0-9]*: //p' | sort))
echo "test-windows: Linux only, not run under Wine:" $linux_only
[ $suites_status -eq 0 ] || fail "a test suite failed under Wine"

# The reports tst_paper saved as PDF under Wine into a folder of Polish letters, read back here
# by poppler's pdftotext: each must hold every text the test listed beside it, the table's rows
# and the results, whatever spaces the page's layout puts between their words.
t=$SECONDS
paper="$build/paper/Pomiary ąęśł"
reports=("$paper"/*.pdf)
[ -f "${reports[0]}" ] || fail "tst_paper left no report in $paper"
for pdf in "${reports[@]}"; do
    [ -f "$pdf.expected" ] || fail "no list of the texts $(basename "$pdf") must hold"
    text=$(pdftotext -layout "$pdf" - | tr -s ' \n' ' ')
    while IFS= read -r want; do
        [[ "$text" == *"$want"* ]] || fail "$(basename "$pdf") saved under Wine lacks \"$want\""
    done <"$pdf.expected"
done
echo "test-windows: ${#reports[@]} reports saved under Wine read back in $((SECONDS - t)) s"

# The user's language. Wine makes the user's UI language (GetUserPreferredUILanguages, which
# Qt's QLocale::uiLanguages() and the installer read) from the locale of LANG, but only from a
# locale the host has; for any other it is English. The locales are made here, so that the steps
# need no locales generated on the machine.
locales=$scratch/locales
mkdir -p "$locales"
for locale in pl_PL uk_UA en_US; do
    localedef -i $locale -f UTF-8 "$locales/$locale.UTF-8" ||
        fail "localedef could not make the locale $locale.UTF-8 (the locales package)"
done
export LOCPATH=$locales LANG=pl_PL.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES

# Finds the one visible window of this exact title and prints its id.
window() {
    local id= pattern end=$((SECONDS + 60))
    pattern=$(sed 's#[][\.*^$(){}?+|]#\\&#g' <<<"$1")
    # xdotool's search walks the tree of windows; one that Wine destroys meanwhile (the
    # installer's language list giving way to its first page) ends the search with BadWindow, so
    # the search is made again until the window is there or the minute is up.
    while [ -z "$id" ] && [ $SECONDS -lt $end ]; do
        id=$(xdotool search --onlyvisible --name "^$pattern\$" 2>/dev/null | head -n1) || true
        [ -n "$id" ] || sleep 0.2
    done
    [ -n "$id" ] || fail "no window \"$1\" appeared"
    echo "$id"
}

# 2. The installer and the installed program.
mkdir -p "$shots"

# The installer's title in each language is its name in NSIS's language file; MUI puts a space
# after it where plain NSIS names the page. The list of languages comes first, titled "Lunawa";
# Return takes the language it offers, Escape cancels the installer, which then ends with 1.
nlf_dir=$(makensis -HDRINFO | tr ',' '\n' | sed -n 's/^ *NSISDIR=//p')/Contrib/Language\ files
for language in uk_UA:Ukrainian en_US:English pl_PL:Polish; do
    caption=$(sed -n '/^# ^SetupCaption/{n;s/\r$//;s/\$(^Name)/Lunawa/;p;q}' \
                  "$nlf_dir/${language#*:}.nlf")
    [ -n "$caption" ] || fail "no ^SetupCaption in $nlf_dir/${language#*:}.nlf"
    LANG=${language%:*}.UTF-8 wine "$setup" >"$scratch/setup.log" 2>&1 &
    installer=$!
    id=$(window Lunawa)
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key --clearmodifiers Return
    id=$(window "$caption ")
    sleep 1
    import -window "$id" "$shots/setup-${language%%_*}.png"
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key --clearmodifiers Escape
    timeout 30 tail --pid="$installer" -f /dev/null || fail "the installer did not end on Escape"
    status=0
    wait "$installer" || status=$?
    [ $status -eq 1 ] || fail "the cancelled installer ended with status $status, not 1"
    echo "test-windows: under LANG=${language%:*}.UTF-8 the installer is \"$caption\""
done

wine "$setup" /S || fail "the installer ended with status $?"
wineserver -w
unix() { winepath -u "$(wine cmd /c echo "$1" | tr -d '\r')"; }
installed=$(unix '%LOCALAPPDATA%')/Programs/Lunawa
shortcut=$(unix '%APPDATA%')/Microsoft/Windows/Start\ Menu/Programs/Lunawa.lnk
for f in lunawa.exe uninstall.exe platforms/qwindows.dll Qt6Widgets.dll; do
    [ -f "$installed/$f" ] || fail "the installer left no $f in $installed"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut $shortcut"
wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lunawa' /v DisplayName \
    2>/dev/null | grep -q Lunawa || fail "no uninstall entry in the registry"
echo "test-windows: installed into $installed with shortcut and uninstall entry"

# The program's translations and Qt's own, byte for byte as the build made and found them.
qt_translations=$(sed -n 's/^LUNAWA_QT_TRANSLATIONS:PATH=//p' "$build/CMakeCache.txt")
scripts/embedded-qm.py "$installed/lunawa.exe" "$build"/language/lunawa_{uk,en}.qm \
    "$qt_translations"/qtbase_{pl,uk,en}.qm || fail "lunawa.exe lacks a translation"

# Ends the program of this main window and process with "Koniec", the third command on the menu
# bar (Alt opens the bar at "Pauza"), and waits for it; its status is the program's.
quit_by_menu() {
    xdotool windowfocus --sync "$1" 2>/dev/null || true
    xdotool key --clearmodifiers alt
    sleep 0.5
    xdotool key Right Right Return
    timeout 30 tail --pid="$2" -f /dev/null || fail "\"Koniec\" did not end the program"
    wait "$2"
}

# Starts nothing: waits for the program's window and hint, saves the screen, dismisses the hint,
# sets the intensity to 100 % (the slider has the focus: End) and saves the window as
# $shots/NAME-beam.png. Prints the window's width, its height and its id. Both under Wine and on
# X11 the menu bar is part of the window, above the 660 x 565 client area.
beam_at_full() {
    local name=$1 main hint
    main=$(window Lunawa)
    hint=$(window Informacja)
    sleep 1
    import -window root "$shots/$name-start.png"
    xdotool windowfocus --sync "$hint" 2>/dev/null || true
    xdotool key --clearmodifiers Return
    sleep 1
    xdotool windowfocus --sync "$main" 2>/dev/null || true
    xdotool key --clearmodifiers End
    sleep 2
    import -window "$main" "$shots/$name-beam.png"
    xdotool getwindowgeometry "$main" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\)/\1 \2 /p'
    echo "$main"
}

# The lamp's box above the electrons' strip: the beam and the lamp's star, no text, no electron.
# It is the scene's moving area, sceneMotionArea in panels/panels.hpp, without its bottom 32 rows
# (the strip's 30 and the 2 px an electron's dot reaches above it). The panel lies at (8, 8) in
# the client area, which starts below the menu bar of MENU pixels.
number='\([0-9]*\)'
read -r box_x box_y box_w box_h < <(sed -n "s/.*constexpr QRect sceneMotionArea{$number, \
$number, $number, $number}.*/\\1 \\2 \\3 \\4/p" panels/panels.hpp) || true
[ -n "${box_h:-}" ] || fail "cannot read sceneMotionArea from panels/panels.hpp"
beam_box() {
    local crop="${box_w}x$((box_h - 32))+$((8 + box_x))+$((8 + box_y + $2))"
    convert "$shots/$1-beam.png" -crop "$crop" +repage "$scratch/$1-box.png"
}

wine "$installed/lunawa.exe" >"$scratch/wine.log" 2>&1 &
program=$!
read -r width height main <<<"$(beam_at_full wine | tr '\n' ' ')"
menu=$((height - 565))
[ "$width" = 660 ] && [ $menu -gt 0 ] && [ $menu -lt 40 ] ||
    fail "the window is ${width}x$height, not 660 x 565 below a menu bar"
echo "test-windows: window \"Lunawa\", 660 x 565 below a menu bar of $menu px, with the start-up hint"
beam_box wine $menu

status=0
quit_by_menu "$main" "$program" || status=$?
[ $status -eq 0 ] || { cat "$scratch/wine.log" >&2; fail "\"Koniec\" ended with status $status"; }
echo "test-windows: \"Koniec\" ended the program with status 0"

# The same steps with the native build on the same display give the reference pixels.
QT_QPA_PLATFORM=xcb "$host/app/lunawa" >/dev/null 2>&1 &
native=$!
read -r width height _ <<<"$(beam_at_full linux | tr '\n' ' ')"
kill "$native"
wait "$native" 2>/dev/null || true
beam_box linux $((height - 565))

differ=$(compare -metric AE "$scratch/wine-box.png" "$scratch/linux-box.png" null: 2>&1) || true
[ "$differ" = 0 ] || fail "$differ pixels of the beam differ from the native build"
# And the beam is there: a good part of the box in the colour of 450 nm over white.
blue=$(convert "$scratch/wine-box.png" -fx 'b > r + 0.2 ? 1 : 0' -format '%[fx:mean*w*h]' info:)
[ "${blue%.*}" -gt 300 ] || fail "only $blue pixels of the beam are blue"
echo "test-windows: the beam at 100 % and 450 nm matches the native build ($blue blue pixels)"

# The program in the user's language, or in the one --language names: its start-up hint is
# titled "Informacja" in that language, as resources/translations has it. A run is LANG, the
# language expected and the program's arguments.
runs=("uk_UA.UTF-8 uk" "en_US.UTF-8 en" "uk_UA.UTF-8 pl --language pl")
for run in "${runs[@]}"; do
    read -r -a words <<<"$run"
    locale=${words[0]} language=${words[1]} arguments=("${words[@]:2}")
    title=Informacja
    if [ "$language" != pl ]; then
        title=$(scripts/ts-translation.py resources/translations/lunawa_$language.ts \
                    MainWindow Informacja) || fail "no $language title of the hint to look for"
    fi
    LANG=$locale wine "$installed/lunawa.exe" "${arguments[@]}" >"$scratch/wine.log" 2>&1 &
    program=$!
    main=$(window Lunawa)
    hint=$(window "$title")
    sleep 1
    import -window root "$shots/wine-$language-start.png"
    xdotool windowfocus --sync "$hint" 2>/dev/null || true
    xdotool key --clearmodifiers Return
    # Wine repaints the area the hint covered a second or two later.
    sleep 3
    import -window "$main" "$shots/wine-$language.png"
    status=0
    quit_by_menu "$main" "$program" || status=$?
    [ $status -eq 0 ] || { cat "$scratch/wine.log" >&2; fail "in $language status $status"; }
    echo "test-windows: under LANG=$locale${arguments[*]:+ with ${arguments[*]}} the hint is" \
         "\"$title\""
done

# The teacher's commands print what the native program prints: a code's metal in each language
# with that language's decimal separator, and a class's codes, each a metal of the same table.
for locale in pl_PL.UTF-8 uk_UA.UTF-8 en_US.UTF-8; do
    for code in K7QX MXUQ 55H8; do
        got=$(LANG=$locale wine "$installed/lunawa.exe" --cathode-of "$code" 2>/dev/null |
                  tr -d '\r') || fail "--cathode-of $code ended with status $?"
        want=$(LC_ALL=$locale LANGUAGE= "$host/app/lunawa" --cathode-of "$code")
        [ "$got" = "$want" ] || fail "under LANG=$locale --cathode-of $code printed \"$got\", not \"$want\""
    done
done
# --help and --version as the native program prints them, and a class's key: each of its lines as
# --cathode-of says of its code, in each language.
for locale in pl_PL.UTF-8 uk_UA.UTF-8 en_US.UTF-8; do
    for option in --help --version; do
        got=$(LANG=$locale wine "$installed/lunawa.exe" $option 2>/dev/null | tr -d '\r') ||
            fail "$option ended with status $?"
        want=$(LC_ALL=$locale LANGUAGE= "$host/app/lunawa" $option)
        [ "$got" = "$want" ] || fail "under LANG=$locale $option printed \"$got\", not \"$want\""
    done
    LANG=$locale wine "$installed/lunawa.exe" --cathode-codes 40 --key 2>/dev/null |
        tr -d '\r' >"$scratch/key.txt" || fail "--cathode-codes 40 --key ended with status $?"
    [ "$(wc -l <"$scratch/key.txt")" -eq 40 ] || fail "--cathode-codes 40 --key gave no 40 lines"
    while IFS= read -r line; do
        want=$(LC_ALL=$locale LANGUAGE= "$host/app/lunawa" --cathode-of "${line%%:*}")
        [ "$line" = "$want" ] || fail "under LANG=$locale the key says \"$line\", not \"$want\""
    done <"$scratch/key.txt"
done
wine "$installed/lunawa.exe" --cathode-codes 1000 2>/dev/null | tr -d '\r' >"$scratch/codes.txt" ||
    fail "--cathode-codes ended with status $?"
[ "$(sort -u "$scratch/codes.txt" | wc -l)" -eq 1000 ] || fail "--cathode-codes 1000 gave no 1000 codes"
metals_of() {
    while read -r code; do
        LC_ALL=C "$host/app/lunawa" --cathode-of "$code" || echo "invalid $code"
    done | sed 's/^[^:]*: //' | sort | uniq -c
}
metals=$(metals_of <"$scratch/codes.txt")
! grep -q invalid <<<"$metals" || fail "--cathode-codes gave codes the native program refuses"
native=$("$host/app/lunawa" --cathode-codes 1000 | metals_of)
[ "$(awk '{$1=""; print}' <<<"$metals")" = "$(awk '{$1=""; print}' <<<"$native")" ] ||
    fail "the codes under Wine stand for other metals than the native program's: $metals"
echo "test-windows: the teacher's commands answer as the native program; 1000 codes give" \
     "$(wc -l <<<"$metals") metals:" $metals

# 3. The fixed frame, under a window manager: openbox on this display from here on. A request to
# resize the main window or a dialog leaves it at its size, and each tells the window manager a
# minimum size equal to its maximum (WM_NORMAL_HINTS), which a border that can be dragged lacks.
DISPLAY=$LUNAWA_XVFB_DISPLAY openbox >/dev/null 2>&1 &
openbox=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not take the screen"

# Prints the window's width and height as X has them.
size_of() {
    xwininfo -id "$1" | sed -n 's/^ *Width: *//p; s/^ *Height: *//p' | paste -sd x
}
# Both checks are made before either fails, so that a failure shows the size and the hints.
fixed_frame() {
    local title=$1 id before after hints min max problems=()
    id=$(window "$title")
    sleep 1
    before=$(size_of "$id")
    xdotool windowsize "$id" 900 800
    sleep 2
    after=$(size_of "$id")
    [ "$after" = "$before" ] || problems+=("went from $before to $after when asked for 900 x 800")
    hints=$(xprop -id "$id" WM_NORMAL_HINTS)
    min=$(sed -n 's/.*program specified minimum size: //p' <<<"$hints")
    max=$(sed -n 's/.*program specified maximum size: //p' <<<"$hints")
    [ -n "$min" ] && [ "$min" = "$max" ] ||
        problems+=("gives a minimum size \"$min\" and a maximum \"$max\"; $hints")
    [ ${#problems[@]} -eq 0 ] || fail "\"$title\" ${problems[*]}"
    echo "test-windows: \"$title\" stays $before when asked for 900 x 800, minimum and maximum $min"
}

wine "$installed/lunawa.exe" >"$scratch/wine.log" 2>&1 &
program=$!
hint=$(window Informacja)
xdotool windowfocus --sync "$hint" 2>/dev/null || true
xdotool key --clearmodifiers Return
fixed_frame Lunawa
# "O programie" is the second command of "Pomoc" (Alt+M); its default button closes it.
xdotool windowfocus --sync "$(window Lunawa)" 2>/dev/null || true
xdotool key --clearmodifiers alt+m
sleep 0.5
xdotool key r
fixed_frame "O programie"
xdotool key --clearmodifiers Return
sleep 1
quit_by_menu "$(window Lunawa)" "$program" || true
kill "$openbox"
wait "$openbox" 2>/dev/null || true

# The uninstaller, silently and in place (so it waits, and leaves only itself), takes away all
# that was installed.
wine "$installed/uninstall.exe" /S "_?=$(winepath -w "$installed")" || fail "uninstaller status $?"
wineserver -w
left=$(find "$installed" -mindepth 1 ! -name uninstall.exe)
[ -z "$left" ] || fail "the uninstaller left $left"
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
echo "test-windows: passed in $((SECONDS - start)) s"
