#!/usr/bin/env python3
"""Writes the notices of the libraries that Qt's own source bundles and the Windows build of Qt
compiles in (zlib, PCRE2, FreeType, HarfBuzz, libpng, ...): name, version, copyright, licence
and the licence text, from each library's attribution file in Qt's source.

third_party_notices.py QT_SOURCE OUTPUT
"""
import json
import pathlib
import sys

# The bundled libraries that a Windows build of Qt Core, Gui and Widgets can hold; the others
# belong to other platforms (xcb, wasm, android, forkfd, D-Bus) or to modules left out.
LIBRARIES = [
    "blake2", "double-conversion", "easing", "freetype", "harfbuzz-ng", "icc", "libjpeg",
    "libpng", "md4", "md4c", "md5", "pcre2", "pixman", "rfc6234", "sha1", "sha3", "tinycbor",
    "zlib",
]


def main() -> int:
    source, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    parts = ["Libraries bundled in the Qt libraries of this program\r\n"
             "=====================================================\r\n"]
    for name in LIBRARIES:
        folder = source / "src" / "3rdparty" / name
        attribution = folder / "qt_attribution.json"
        if not attribution.is_file():
            continue
        entries = json.loads(attribution.read_text(encoding="utf-8"), strict=False)
        for entry in entries if isinstance(entries, list) else [entries]:
            lines = [entry.get("Name", name), "-" * len(entry.get("Name", name))]
            for key in ("Version", "Homepage", "License", "Copyright"):
                if entry.get(key):
                    lines.append(f"{key}: {entry[key]}")
            licence_file = folder / entry.get("LicenseFile", "")
            if entry.get("LicenseFile") and licence_file.is_file():
                lines += ["", licence_file.read_text(encoding="utf-8", errors="replace").strip()]
            parts.append("\r\n".join("\r\n".join(lines).splitlines()) + "\r\n")
    output.write_text("\r\n".join(parts), encoding="utf-8", newline="")
    return 0


if __name__ == "__main__":
    sys.exit(main())
