#!/usr/bin/env bash
# Starts the program on a virtual X display (xvfb-run), opens the find box with Ctrl+F, types a
# word, lets the mouse rest on a field of the page so that its tooltip shows, and photographs the
# screen as docs/screenshot-find.png. Uses the release build, unless QUILLCFG names a program file.
set -euo pipefail
cd "$(dirname "$0")/.."

photograph() {
    source scripts/window-driver.sh
    start_program
    xdotool windowmove "$window" 0 0
    sleep 1
    measure_window

    # The find box: Ctrl+F and a word of a caption.
    # A click into the path box gives the window the keyboard (the virtual display has no window
    # manager to activate it).
    xdotool mousemove --window "$window" $((100 * baseWidth / 4)) $((13 * baseHeight / 8)) click 1
    sleep 0.3
    xdotool key ctrl+f
    sleep 0.7
    xdotool type --delay 60 "shadow"
    sleep 0.7
    # The mouse rests on the "X Position" box of the Main Settings page (dialog units 9,24 106x13
    # inside the page) until its tooltip shows.
    xdotool mousemove --window "$window" $((pageX + 62 * baseWidth / 4)) $((pageY + 30 * baseHeight / 8))
    sleep 0.3
    xdotool mousemove_relative 2 1
    sleep 2
    import -window root -crop 1024x700+0+0 docs/screenshot-find.png
}

if [[ "${1:-}" == "--on-display" ]]; then
    program="${QUILLCFG:-build/release/src/QuillCFG}"
    photograph
    exit
fi
xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/screenshot-find.sh --on-display
echo "Saved docs/screenshot-find.png"
