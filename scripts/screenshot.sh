#!/usr/bin/env bash
# Starts the program on a virtual X display (xvfb-run), fills in its "Main Settings" page the way a
# theme author would (clicking into the controls and typing with xdotool), photographs the window
# and saves the picture as docs/screenshot.png. Builds the release configuration first, unless
# QUILLCFG names a program file to photograph instead.
set -euo pipefail
cd "$(dirname "$0")/.."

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
    source scripts/window-driver.sh
    start_program
    measure_window

    # "Save Config File" lies above the tabs.
    click 0 0 61 7 98 12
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
