#!/usr/bin/env bash
# Photographs the window on a 1366 x 768 screen at scale 1 and at scale 2 (QT_SCALE_FACTOR=2),
# with a window manager (openbox) placing the windows: on the keyboard alone, as a user would, the
# path of a theme of many labels is typed (Alt+F), "Load..." (Ctrl+O) is narrowed to one label by
# typing part of its name and Enter loads it, Alt+M puts the cursor into the Main Settings page,
# one field is changed, and Ctrl+L opens the lines view. Saves docs/screenshot-load-filter.png
# (the narrowed list, scale 1), docs/screenshot-scale1-1366x768.png and
# docs/screenshot-scale2-1366x768.png. Builds the release configuration first, unless QUILLCFG
# names a program file to photograph instead.
set -euo pipefail
cd "$(dirname "$0")/.."

# A theme of 300 labels whose names all begin alike, the label "Weather" among them.
make_theme() {
    local theme=$1
    printf '; Nightfall theme\r\n*Theme Wallpaper "night.png"\r\n' >"$theme"
    for n in $(seq 1 150); do
        sed "s/Weather/Label$n/g" tests/gui/fixtures/weather.rc >>"$theme"
    done
    cat tests/gui/fixtures/weather.rc >>"$theme"
    for n in $(seq 151 300); do
        sed "s/Weather/Label$n/g" tests/gui/fixtures/weather.rc >>"$theme"
    done
    printf '; the end of the theme\r\n' >>"$theme"
}

# Runs on the virtual display at the scale given.
photograph() {
    local scale=$1 theme
    theme=$(mktemp -d)/nightfall.rc
    make_theme "$theme"
    if command -v openbox >/dev/null 2>&1; then
        openbox >/dev/null 2>&1 &
        sleep 1
    fi
    export QT_SCALE_FACTOR=$scale
    source scripts/window-driver.sh
    start_program

    xdotool key --delay 100 alt+f
    xdotool type --delay 10 "$theme"
    xdotool key ctrl+o
    sleep 2
    xdotool type --delay 80 "weath"
    sleep 0.5
    if [[ $scale == 1 ]]; then
        local list
        list=$(xdotool search --onlyvisible --name "^Load Label Or Taskbar\$" | head -n 1)
        import -window "$list" -frame docs/screenshot-load-filter.png
    fi
    xdotool key Return
    sleep 1.5
    # The cursor into the page's first field, then on to "X Position".
    xdotool key --delay 150 alt+m Tab ctrl+a
    xdotool type --delay 50 "24"
    xdotool key ctrl+l
    sleep 1.5
    xdotool mousemove 1365 767
    sleep 0.5
    import -window root "docs/screenshot-scale${scale}-1366x768.png"
}

if [[ "${1:-}" == "--on-display" ]]; then
    photograph "$2"
    exit
fi

source scripts/window-driver.sh
program_to_photograph
mkdir -p docs
export program
for scale in 1 2; do
    xvfb-run -a -s "-screen 0 1366x768x24" bash scripts/screenshot-small-screen.sh --on-display "$scale"
done
echo "Saved docs/screenshot-load-filter.png, docs/screenshot-scale1-1366x768.png, docs/screenshot-scale2-1366x768.png"
