# Sourced by the scripts that run Windows programs: sets `wine`, the 64-bit loader (Debian keeps
# it out of PATH), and `wineserver`.
wine=$(command -v wine64 || true)
if [[ -z $wine && -x /usr/lib/wine/wine64 ]]; then wine=/usr/lib/wine/wine64; fi
if [[ -z $wine ]]; then wine=$(command -v wine); fi
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver64)
