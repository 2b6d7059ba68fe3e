#!/usr/bin/env bash
# Builds the Windows program on a Debian machine, with Debian's mingw-w64 compilers:
#   1. once, Qt (Core, Gui, Widgets, Test) from Debian's own qtbase source, for Windows, into a
#      cache folder (five minutes on 15 cores, an hour on two; later runs reuse it);
#   2. the whole program and its tests for Windows;
#   3. a folder with QuillCFG.exe and the DLLs it needs (build/windows/QuillCFG);
#   4. the release in dist/: a portable zip and an installer, both named with the version;
#   5. every test under wine (the GUI tests with the offscreen platform), then the installer and
#      the zip checked as a user gets them.
# Environment: CORVID_WINDOWS_CACHE (default ~/.cache/corvid-windows) holds Qt's source and build;
# CORVID_SKIP_TESTS=1 leaves out the tests.
# --if-qt-built: when Qt for Windows is not built yet, say so in one line and stop with status 3
# instead of building it (CI runs the Windows tests only where a machine has it already).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

qt_version=6.4.2
qt_package="qt6-base=${qt_version}+dfsg-10"
cache=${CORVID_WINDOWS_CACHE:-$HOME/.cache/corvid-windows}
qt_prefix=$cache/qt-$qt_version-mingw

if [[ ${1:-} == --if-qt-built && ! -f $qt_prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake ]]; then
    echo "No Qt for Windows in $qt_prefix yet (scripts/build-windows.sh builds it): the program is not built for Windows here."
    exit 3
fi
build=$root/build/windows
jobs=$(nproc)

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi

# --- What the build needs from Debian -------------------------------------------------------
bash scripts/install-deps.sh
bash scripts/install-deps.sh mingw-w64 wine wine64 googletest qt6-base-dev-tools dpkg-dev xz-utils \
    nsis zip unzip python3 xvfb xauth

# --- Qt for Windows, once -------------------------------------------------------------------
if [[ ! -f $qt_prefix/lib/cmake/Qt6Widgets/Qt6WidgetsConfig.cmake ]]; then
    start=$(date +%s)
    mkdir -p "$cache"
    source_dir=$cache/qtbase-everywhere-src-$qt_version
    if [[ ! -d $source_dir ]]; then
        # Debian's source of the Qt that the Linux build uses, so host tools and library agree.
        if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
            $sudo tee /etc/apt/sources.list.d/corvid-debian-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
            $sudo apt-get update -qq
        fi
        (cd "$cache" && apt-get source --download-only "$qt_package" >/dev/null 2>&1)
        tar -xf "$cache/qt6-base_${qt_version}+dfsg.orig.tar.xz" -C "$cache"
    fi
    # Debian's source leaves out the graphics-tablet header that Qt's Windows plugin includes: the
    # plugin is built without graphics-tablet input, which the program does not use.
    windows_plugin=$source_dir/src/plugins/platforms/windows
    if [[ ! -f $source_dir/src/3rdparty/wintab/wintab.h ]] && grep -q 'QT_CONFIG(tabletevent)' "$windows_plugin/qwindowscontext.cpp"; then
        sed -i 's/QT_CONFIG(tabletevent)/0/g' "$windows_plugin"/qwindowscontext.cpp \
            "$windows_plugin"/qwindowspointerhandler.cpp "$windows_plugin"/qwindowspointerhandler.h
        sed -i 's/CONDITION QT_FEATURE_tabletevent$/CONDITION FALSE/' "$windows_plugin/CMakeLists.txt" \
            "$windows_plugin/../direct2d/CMakeLists.txt"
    fi
    # Without OpenGL, the Windows plugin of this Qt still asks the OpenGL loader whether it is
    # a software one; it is not there to ask.
    sed -i '/^static inline bool isSoftwareGl()/,/^}/s/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
        "$windows_plugin/qwindowswindow.cpp"
    # Only what the program uses; the libraries Windows lacks come from Qt's own copies.
    cmake -S "$source_dir" -B "$cache/qt-build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DBUILD_WITH_PCH=OFF \
        -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_icu=OFF \
        -DFEATURE_testlib_selfcover=OFF
    cmake --build "$cache/qt-build" -j "$jobs"
    cmake --install "$cache/qt-build"
    echo "Qt for Windows built in $(($(date +%s) - start)) s into $qt_prefix"
fi

# --- The program and its tests --------------------------------------------------------------
if [[ ${CORVID_SKIP_BUILD:-0} != 1 ]]; then
    start=$(date +%s)
    cmake -S . -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_PREFIX_PATH="$qt_prefix" \
        -DQT_HOST_PATH=/usr \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCORVID_WERROR=ON -DCORVID_BUILD_BENCHMARKS=OFF -DCORVID_GTEST_FROM_SOURCE=ON
    cmake --build "$build" -j "$jobs"
    echo "Program and tests for Windows built in $(($(date +%s) - start)) s"

    # --- A folder with the program and what it needs --------------------------------------------
    dist=$build/QuillCFG
    rm -rf "$dist"
    mkdir -p "$dist/platforms" "$dist/styles"
    cp "$build/src/QuillCFG.exe" "$dist/"
    for dll in Qt6Core Qt6Gui Qt6Widgets; do cp "$qt_prefix/bin/$dll.dll" "$dist/"; done
    cp "$qt_prefix/plugins/platforms/qwindows.dll" "$dist/platforms/"
    # The native look of Windows; without it Qt would fall back to its plain Windows 95 style.
    cp "$qt_prefix/plugins/styles/qwindowsvistastyle.dll" "$dist/styles/"
    gcc_runtime=/usr/lib/gcc/x86_64-w64-mingw32/$(x86_64-w64-mingw32-gcc-posix -dumpversion)
    for dll in "$gcc_runtime/libstdc++-6.dll" "$gcc_runtime/libgcc_s_seh-1.dll" \
        /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll; do
        cp "$dll" "$dist/"
    done
    # The debugging symbols stay in the build: the shipped files are a third of the size.
    find "$dist" -name '*.dll' -o -name '*.exe' | xargs x86_64-w64-mingw32-strip --strip-unneeded
    # What a user reads, with Windows line ends: the README and the licences of what is shipped.
    source scripts/windows-release.sh
    sed "s/@VERSION@/$version/g; s/\$/\r/" packaging/windows/README.txt >"$dist/README.txt"
    mkdir -p "$dist/licenses"
    for licence in LGPL-3.0-only GPL-3.0-only; do
        sed 's/$/\r/' "$cache/qtbase-everywhere-src-$qt_version/LICENSES/$licence.txt" >"$dist/licenses/Qt-$licence.txt"
    done
    python3 packaging/windows/third_party_notices.py "$cache/qtbase-everywhere-src-$qt_version" \
        "$dist/licenses/Qt-third-party.txt"
    sed 's/$/\r/' /usr/share/doc/gcc-mingw-w64-base/copyright >"$dist/licenses/GCC-runtime.txt"
    sed 's/$/\r/' /usr/share/doc/mingw-w64-common/copyright >"$dist/licenses/mingw-w64-runtime.txt"
    echo "The program and its DLLs: $dist"

    # --- The release: a portable zip and an installer -------------------------------------------
    mkdir -p dist
    rm -f "$release_zip" "$release_setup"
    # The zip holds one folder named after the release, which runs wherever it is unpacked.
    staging=$build/release
    rm -rf "$staging" && mkdir -p "$staging" && cp -r "$dist" "$staging/$release"
    (cd "$staging" && zip -q -r -X -9 "$root/$release_zip" "$release")
    # The installer's lists: every file of the folder, and for the uninstaller the same files,
    # then their folders, deepest first, each removed only when empty.
    files=$build/installer-files.nsh
    unfiles=$build/installer-unfiles.nsh
    : >"$files" && : >"$unfiles"
    (cd "$dist" && find . -type d | sort) | while read -r folder; do
        folder=${folder#.} && folder=${folder#/}
        target='$INSTDIR'${folder:+\\${folder//\//\\}}
        echo "SetOutPath \"$target\"" >>"$files"
        (cd "$dist/$folder" && find . -maxdepth 1 -type f | sort) | while read -r file; do
            file=${file#./}
            echo "File \"$dist/${folder:+$folder/}$file\"" >>"$files"
            echo "Delete \"$target\\$file\"" >>"$unfiles"
        done
    done
    echo 'SetOutPath "$INSTDIR"' >>"$files"
    (cd "$dist" && find . -mindepth 1 -type d | sort -r) | while read -r folder; do
        folder=${folder#.} && folder=${folder#/}
        echo "RMDir \"\$INSTDIR\\${folder//\//\\}\"" >>"$unfiles"
    done
    makensis -V2 -DVERSION="$version" -DVERSION_QUAD="$version_quad" \
        -DICON="$root/src/gui/res/windows/quillcfg.ico" -DFILES="$files" -DUNFILES="$unfiles" \
        -DOUTFILE="$root/$release_setup" packaging/windows/QuillCFG.nsi
    ls -l "$release_zip" "$release_setup"
fi
dist=$build/QuillCFG

# --- Every test under wine --------------------------------------------------------------------
# The tests run on a virtual X display of their own, for wine's desktop. The GUI tests draw
# offscreen; wine passes no QT_ variable of the environment to a program, so the tests name
# theirs WINEQT_... as well (tests/gui/CMakeLists.txt).
if [[ ${CORVID_SKIP_TESTS:-0} != 1 ]]; then
    if [[ -z ${CORVID_UNDER_XVFB:-} ]]; then
        CORVID_UNDER_XVFB=1 CORVID_SKIP_BUILD=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
    fi
    start=$(date +%s)
    export WINEPREFIX=${WINEPREFIX:-$build/wineprefix}
    export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    source scripts/wine-programs.sh
    mkdir -p "$WINEPREFIX"
    "$wineserver" -p # one wine server for the whole run
    trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT
    "$wine" wineboot --init >/dev/null 2>&1 || true
    # Qt finds its DLLs and plugins beside the program, as in the shipped folder: the test
    # programs and the program the start-up test runs get copies of them, with Qt Test and the
    # offscreen platform.
    for folder in "$build/tests/gui" "$build/src"; do
        cp "$dist"/*.dll "$qt_prefix/bin/Qt6Test.dll" "$folder/"
        mkdir -p "$folder/platforms"
        cp "$qt_prefix/plugins/platforms/qoffscreen.dll" "$qt_prefix/plugins/platforms/qwindows.dll" "$folder/platforms/"
    done
    status=0
    ctest --test-dir "$build" -L core -j "$jobs" --output-on-failure || status=$?
    echo "Core tests for Windows ran under wine in $(($(date +%s) - start)) s"
    start=$(date +%s)
    ctest --test-dir "$build" -L gui -j "$jobs" --timeout "${CORVID_GUI_TEST_TIMEOUT:-300}" \
        --output-on-failure || status=$?
    echo "GUI tests for Windows ran under wine in $(($(date +%s) - start)) s"
    # The installer and the zip as a user gets them: installed, started, uninstalled.
    bash scripts/check-windows-installer.sh || status=$?
    exit "$status"
fi
