#!/usr/bin/env bash
# Starts the program on a virtual X display (xvfb-run), fills in its "Main Settings" page the way a
# theme author would (clicking into the controls and typing with xdotool), photographs the window
# and saves the picture as docs/screenshot.png. Builds the release configuration first, unless
# QUILLCFG names a program file to photograph instead.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly title="Corvid Config Tool by Varden"

# Installs a Debian package when the command it brings is missing.
need() {
    local command=$1 package=$2
    if command -v "$command" >/dev/null 2>&1; then return; fi
    local sudo=""
    if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
    echo "Installing: $package"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$package"
}

# Runs on the virtual display: starts the program, fills the page and photographs the window.
photograph() {
    unset QT_QPA_PLATFORM
    "$program" &
    pid=$!
    trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true' EXIT

    # Wait until the window is shown, for at most 20 seconds.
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

    # The window is laid out in dialog units: a quarter of the font's average letter width across
    # and an eighth of its height down. Both follow from the window's size (440 x 418 units), so
    # the controls are found wherever the font makes them land.
    local WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    local baseWidth=$(((WIDTH * 4 + 220) / 440))
    local baseHeight=$(((HEIGHT * 8 + 209) / 418))
    # The label pages sit in the tab control at (3, 25), 4 and 28 pixels inside it.
    local pageX=$((3 * baseWidth / 4 + 4))
    local pageY=$((25 * baseHeight / 8 + 28))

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

    # "Save Config File" lies above the tabs.
    click 0 0 61 7 138 12
    xdotool type --delay 20 "/home/ada/themes/nightfall/nightfall.rc"

    type_into 9 7 178 13 "ClockLabel"  # Label Name
    type_into 9 24 106 13 "12"         # X Position
    type_into 9 40 106 13 "740"        # Y Position
    type_into 178 24 106 13 "160"      # Width
    type_into 178 40 106 13 "28"       # Height
    type_into 9 57 106 13 "TopBar"     # Add To Group
    # Image Mode: clicking opens its list; "tile" lies below "stretch".
    click "$pageX" "$pageY" 169 57 77 13
    xdotool key --delay 100 Down Return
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

    # Leave the pointer outside the window so that nothing shows it hovered.
    xdotool mousemove 1020 760
    sleep 0.5
    import -window "$title" docs/screenshot.png
}

# The script runs itself again on the virtual display to do the photographing.
if [[ "${1:-}" == "--on-display" ]]; then
    photograph
    exit
fi

bash scripts/install-deps.sh
need import imagemagick
need xdotool xdotool

program="${QUILLCFG:-}"
if [[ -z "$program" ]]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target QuillCFG
    program=build/release/src/QuillCFG
fi

mkdir -p docs
export program
xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/screenshot.sh --on-display
echo "Saved docs/screenshot.png"
