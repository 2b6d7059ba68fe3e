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

    fill_main_settings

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

source scripts/window-driver.sh
program_to_photograph

mkdir -p docs
export program
xvfb-run -a -s "-screen 0 1024x768x24" bash scripts/screenshot.sh --on-display
echo "Saved docs/screenshot.png"
