#!/usr/bin/env bash
# Makes the Windows program icon, src/gui/res/windows/quillcfg.ico, from the scalable icon: the
# sizes Windows asks for in Explorer, the taskbar and the title bar at 100 % to 200 %, the two
# largest stored as PNG. Run it after changing quillcfg.svg, and commit the result.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh librsvg2-bin icoutils

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
args=()
for size in 16 20 24 32 40 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" src/gui/res/quillcfg.svg -o "$work/$size.png"
    if ((size >= 128)); then args+=("--raw=$work/$size.png"); else args+=("$work/$size.png"); fi
done
icotool -c -o src/gui/res/windows/quillcfg.ico "${args[@]}"
icotool -l src/gui/res/windows/quillcfg.ico
