#!/usr/bin/env bash
# Starts the program on a virtual X display (xvfb-run), photographs its window and saves the
# picture as docs/screenshot.png. Builds the release configuration first, unless QUILLCFG names
# a program file to photograph instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
if ! command -v import >/dev/null 2>&1; then
    sudo=""
    if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
    echo "Installing: imagemagick"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends imagemagick
fi

program="${QUILLCFG:-}"
if [[ -z "$program" ]]; then
    cmake --preset release >/dev/null
    cmake --build --preset release --target QuillCFG
    program=build/release/src/QuillCFG
fi

mkdir -p docs
export program
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
    set -u
    unset QT_QPA_PLATFORM
    "$program" &
    pid=$!
    status=1
    # Wait until the window can be photographed, for at most 20 seconds.
    for _ in $(seq 1 40); do
        sleep 0.5
        if import -window "Corvid Config Tool by Varden" docs/screenshot.png 2>/dev/null; then
            status=0
            break
        fi
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    exit $status
'
echo "Saved docs/screenshot.png"
