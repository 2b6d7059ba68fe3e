#!/usr/bin/env bash
# Photographs the lines view beside the window: on a virtual X display (xvfb-run), the program
# loads a label from a small theme file (typing the path, Ctrl+O and Enter with xdotool), two of its
# fields are changed, and F7 opens the view. Saves the picture as docs/lines-view.png. Builds the
# release configuration first, unless QUILLCFG names a program file to photograph instead.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly title="Corvid Config Tool by Varden"

photograph() {
    unset QT_QPA_PLATFORM
    local theme
    theme=$(mktemp -d)/nightfall.rc
    printf '; Nightfall theme\r\n*Theme Wallpaper "night.png"\r\n' >"$theme"
    cat tests/gui/fixtures/weather.rc >>"$theme"
    printf '; the end of the theme\r\n' >>"$theme"

    "$program" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
    local window=""
    for _ in $(seq 1 40); do
        sleep 0.5
        window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1) || true
        [[ -n "$window" ]] && break
    done
    if [[ -z "$window" ]]; then
        echo "The program's window did not appear." >&2
        return 1
    fi
    sleep 1
    xdotool windowmove "$window" 10 10
    sleep 0.5

    # Dialog units from the window's size (440 x 418 units), as scripts/screenshot.sh does.
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    local baseWidth=$(((WIDTH * 4 + 220) / 440))
    local baseHeight=$(((HEIGHT * 8 + 209) / 418))
    local pageX=$((3 * baseWidth / 4 + 4))
    local pageY=$((25 * baseHeight / 8 + 28))
    click() {
        local x=$(($1 + $3 * baseWidth / 4 + $5 * baseWidth / 8))
        local y=$(($2 + $4 * baseHeight / 8 + $6 * baseHeight / 16))
        xdotool mousemove --window "$window" "$x" "$y" click 1
        sleep 0.2
    }
    type_into() {
        click "$pageX" "$pageY" "$1" "$2" "$3" "$4"
        xdotool key --window "$window" ctrl+a
        xdotool type --delay 20 "$5"
    }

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

program="${QUILLCFG:-}"
if [[ -z "$program" ]]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target QuillCFG
    program=build/release/src/QuillCFG
fi
mkdir -p docs
export program
xvfb-run -a -s "-screen 0 1600x900x24" bash scripts/screenshot-lines-view.sh --on-display
echo "Saved docs/lines-view.png"
