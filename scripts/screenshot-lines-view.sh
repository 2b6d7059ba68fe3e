#!/usr/bin/env bash
# Photographs the lines view beside the window: on a virtual X display (xvfb-run), the program
# loads a label from a small theme file (typing the path, Ctrl+O and Enter with xdotool), two of its
# fields are changed, and F7 opens the view. Saves the picture as docs/lines-view.png. Builds the
# release configuration first, unless QUILLCFG names a program file to photograph instead.
set -euo pipefail
cd "$(dirname "$0")/.."

photograph() {
    local theme
    theme=$(mktemp -d)/nightfall.rc
    printf '; Nightfall theme\r\n*Theme Wallpaper "night.png"\r\n' >"$theme"
    cat tests/gui/fixtures/weather.rc >>"$theme"
    printf '; the end of the theme\r\n' >>"$theme"

    source scripts/window-driver.sh
    start_program
    xdotool windowmove "$window" 10 10
    sleep 0.5
    measure_window

    click 0 0 61 7 98 12
    xdotool type --delay 10 "$theme"
    # Load: the list of the file's blocks, the first chosen.
    xdotool key ctrl+o
    sleep 1
    xdotool key Return
    sleep 1
    type_into 9 24 106 13 "24"         # X Position
    type_into 178 24 106 13 "180"      # Width
    xdotool key F7
    sleep 1.5
    xdotool mousemove 1590 890
    sleep 0.5
    local view
    view=$(xdotool search --onlyvisible --name "^Lines View\$" | head -n 1)
    local X Y
    eval "$(xdotool getwindowgeometry --shell "$view" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    import -window root -crop "$((X + WIDTH + 10))x$((HEIGHT + 40))+0+0" docs/lines-view.png
}

if [[ "${1:-}" == "--on-display" ]]; then
    photograph
    exit
fi

source scripts/window-driver.sh
program_to_photograph
mkdir -p docs
export program
xvfb-run -a -s "-screen 0 1600x900x24" bash scripts/screenshot-lines-view.sh --on-display
echo "Saved docs/lines-view.png"
