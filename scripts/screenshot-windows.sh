#!/usr/bin/env bash
# Photographs the Windows program as a user sees it, under wine: on a virtual X display with a
# window manager (openbox, for the title bar), installs the program silently with the installer
# from dist/ into a wine prefix of its own (build/windows/wineprefix-screenshot, made anew each
# run), starts the installed QuillCFG.exe, fills in its "Main Settings" page with xdotool the way
# scripts/screenshot.sh does for Linux, and saves the picture of the window as
# docs/screenshot-windows-wine.png. Then presses "Save And Add More" and checks that the new .rc
# file was written with the label's lines; exits non-zero when it was not.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

source scripts/windows-release.sh
setup=$root/$release_setup
picture=docs/screenshot-windows-wine.png

# Runs on the virtual display: installs, fills the page, photographs the window and saves.
photograph() {
    export WINEPREFIX=$root/build/windows/wineprefix-screenshot
    # Quiet, no offer to install Mono or Gecko, and no menu entries on the Linux desktop for the
    # shortcut the installer makes.
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    source scripts/wine-programs.sh

    openbox >/dev/null 2>&1 &
    window_manager=$!
    pid=""
    cleanup() {
        [[ -z $pid ]] || kill "$pid" 2>/dev/null || true
        "$wineserver" -k >/dev/null 2>&1 || true
        kill "$window_manager" 2>/dev/null || true
    }
    trap cleanup EXIT

    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "$wine" wineboot --init >/dev/null 2>&1 || true
    # A Windows has Tahoma and MS Sans Serif; a fresh prefix of Debian's wine does not find the
    # copies wine ships until they stand in its Fonts folder.
    cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    "$wine" "$setup" /S
    local install_path install_dir
    install_path="$("$wine" cmd /c echo %LOCALAPPDATA% | tr -d '\r')\\Programs\\Corvid Config Tool"
    install_dir=$("$wine" winepath -u "$install_path" 2>/dev/null)
    install_dir=${install_dir%/}
    echo "Installed into $install_path"

    # The theme's folder is there; its file is new.
    local rc_path='C:\themes\nightfall\nightfall.rc'
    local rc_file=$WINEPREFIX/drive_c/themes/nightfall/nightfall.rc
    mkdir -p "$(dirname "$rc_file")"

    # The driver starts "$program": here, the installed program by its own path, with Qt's
    # Windows platform and the native Windows style it ships.
    # shellcheck disable=SC2317 # the driver calls it as "$program"
    run_installed() { exec "$wine" "$install_dir/QuillCFG.exe"; }
    program=run_installed
    source scripts/window-driver.sh
    local status=0
    start_program || status=$?
    trap cleanup EXIT
    ((status == 0)) || exit 1
    measure_window

    # "Save Config File" lies above the tabs.
    click 0 0 61 7 98 12
    xdotool key ctrl+a
    xdotool type --delay 20 "$rc_path"

    fill_main_settings
    echo "Filled in the label ClockLabel and the path $rc_path"

    # Rest the pointer on a bare part of the page, so that nothing shows it hovered; then the
    # window with the window manager's frame around it, cut from the whole screen.
    xdotool mousemove --window "$window" $((pageX + 270 * baseWidth / 4)) $((pageY + 10 * baseHeight / 8))
    sleep 0.5
    local root_window frame=$window parent X Y W H
    root_window=$(xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p')
    while parent=$(xwininfo -children -id "$frame" | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p') &&
        [[ -n $parent && $((parent)) != $((root_window)) ]]; do
        frame=$parent
    done
    eval "$(xwininfo -id "$frame" | sed -n \
        -e 's/^ *Absolute upper-left X: *\(-*[0-9]*\)$/X=\1/p' -e 's/^ *Absolute upper-left Y: *\(-*[0-9]*\)$/Y=\1/p' \
        -e 's/^ *Width: *\([0-9]*\)$/W=\1/p' -e 's/^ *Height: *\([0-9]*\)$/H=\1/p')"
    xwd -root -silent | xwdtopnm 2>/dev/null | pamcut -left "$X" -top "$Y" -width "$W" -height "$H" |
        pnmtopng >"$picture.new" 2>/dev/null
    mv "$picture.new" "$picture"
    echo "Saved $picture (${W}x$H, with the title bar)"

    # Save And Add More.
    xdotool key alt+a
    for _ in $(seq 1 20); do
        [[ -s $rc_file ]] && break
        sleep 0.5
    done
    sleep 0.5
    if [[ ! -s $rc_file ]]; then
        echo "Save And Add More wrote no file at $rc_path" >&2
        exit 1
    fi
    # Every field filled in has its line, so each value went into the field meant for it.
    local written line missing=()
    written=$(sed 's/[ \r]*$//' "$rc_file")
    while read -r line; do
        grep -xF "$line" <<<"$written" >/dev/null || missing+=("$line")
    done <<'EOF'
*Label ClockLabel
ClockLabelAddToGroup "TopBar"
ClockLabelX "12"
ClockLabelY "740"
ClockLabelWidth "160"
ClockLabelHeight "28"
ClockLabelImage "clock-bg.png"
ClockLabelHoverImage "clock-bg-hover.png"
ClockLabelPressedImage "clock-bg-pressed.png"
ClockLabelImageMode "tile"
ClockLabelImageBottomEdge "3"
ClockLabelImageLeftEdge "6"
ClockLabelImageRightEdge "6"
ClockLabelImageTopEdge "3"
ClockLabelHueColor "3A6EA5"
ClockLabelHueIntensity "128"
ClockLabelAlphaTransparency "230"
ClockLabelMoveable
ClockLabelAlwaysOnTop
ClockLabelCursor hand.cur
EOF
    if ((${#missing[@]} > 0)); then
        echo "$rc_path lacks lines of the label:" >&2
        printf '    %s\n' "${missing[@]}" >&2
        exit 1
    fi
    echo "Save And Add More wrote $rc_path ($(wc -l <"$rc_file") lines), with a line for each field filled in:"
    grep -E '^\*Label |^ClockLabel' <<<"$written" | sed 's/^/    /'

    cleanup
    "$wineserver" -w 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}

# The script runs itself again on the virtual display to do the photographing.
if [[ "${1:-}" == "--on-display" ]]; then
    photograph
    exit
fi

if [[ ! -f $setup ]]; then
    echo "$setup is missing: scripts/build-windows.sh makes it." >&2
    exit 1
fi
bash scripts/install-deps.sh wine wine64 fonts-wine xvfb xauth openbox xdotool x11-apps x11-utils netpbm
mkdir -p docs
xvfb-run -a -s "-screen 0 1280x1024x24" bash scripts/screenshot-windows.sh --on-display
