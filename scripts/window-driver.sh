# Sourced by the screenshot scripts: builds the program to photograph; on the virtual display,
# starts the program and finds its window, and drives the window's controls by their places in dialog units.

readonly title="Corvid Config Tool by Varden"

# Sets `program`: the program file QUILLCFG names, or else the release build's, built first.
program_to_photograph() {
    program="${QUILLCFG:-}"
    if [[ -z "$program" ]]; then
        cmake --preset release >/dev/null
        cmake --build --preset release --target QuillCFG
        program=build/release/src/QuillCFG
    fi
}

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

# Fills in the "Main Settings" page the way a theme author would, for the pictures: the label
# ClockLabel with its place, size, group, images, borders, colours and cursor.
fill_main_settings() {
    type_into 9 7 178 13 "ClockLabel"  # Label Name
    type_into 9 24 106 13 "12"         # X Position
    type_into 9 40 106 13 "740"        # Y Position
    type_into 178 24 106 13 "160"      # Width
    type_into 178 40 106 13 "28"       # Height
    type_into 9 57 106 13 "TopBar"     # Add To Group
    # Image Mode follows; "tile" lies below "stretch". Chosen with the keys: under wine a combo
    # box whose list was open stays drawn hovered.
    xdotool key --delay 100 Tab Down
    tick 330 8 64 10                   # Always On Top
    type_into 9 84 106 14 "clock-bg.png"            # Image
    type_into 9 100 106 13 "clock-bg-hover.png"     # Hover Image
    type_into 9 115 106 13 "clock-bg-pressed.png"   # Pressed Image
    type_into 197 84 55 13 "6"         # Left Border
    type_into 197 100 55 13 "6"        # Right Border
    type_into 303 84 55 13 "3"         # Top Border
    type_into 303 100 55 13 "3"        # Bottom Border
    type_into 218 265 36 13 "230"      # Alpha Transparency
    type_into 218 297 40 13 "3A6EA5"   # hue colour
    type_into 332 298 36 13 "128"      # Hue Intensity
    tick 11 237 47 10                  # Moveable
    type_into 8 296 97 13 "hand.cur"   # Cursor
}
