# Sourced by the screenshot scripts, on the virtual display: starts the program and finds its
# window, and drives the window's controls by their places in dialog units.

readonly title="Corvid Config Tool by Varden"

# Starts "$program" and sets `window` once it is shown (at most 20 seconds); it is ended when the
# script exits.
start_program() {
    unset QT_QPA_PLATFORM
    "$program" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT
    window=""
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
}

# The window is laid out in dialog units: a quarter of the font's average letter width across
# and an eighth of its height down. Both follow from the window's size (440 x 418 units), so
# the controls are found wherever the font makes them land. Sets baseWidth, baseHeight and the
# label pages' origin pageX, pageY (the tab control at (3, 25), the page 4 and 28 pixels inside it).
measure_window() {
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    baseWidth=$(((WIDTH * 4 + 220) / 440))
    baseHeight=$(((HEIGHT * 8 + 209) / 418))
    pageX=$((3 * baseWidth / 4 + 4))
    pageY=$((25 * baseHeight / 8 + 28))
}

# click ORIGIN_X ORIGIN_Y X Y W H: clicks the middle of a control given in dialog units.
click() {
    local x=$(($1 + $3 * baseWidth / 4 + $5 * baseWidth / 8))
    local y=$(($2 + $4 * baseHeight / 8 + $6 * baseHeight / 16))
    xdotool mousemove --window "$window" "$x" "$y" click 1
    sleep 0.2
}
# type_into X Y W H TEXT: clicks into an edit on the page, selects what it holds and types.
type_into() {
    click "$pageX" "$pageY" "$1" "$2" "$3" "$4"
    xdotool key --window "$window" ctrl+a
    xdotool type --delay 20 "$5"
}
# tick X Y W H: clicks a check box on the page.
tick() {
    click "$pageX" "$pageY" "$1" "$2" "$3" "$4"
}
