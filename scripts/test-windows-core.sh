#!/usr/bin/env bash
# Cross-builds the Qt-free core and its tests for 64-bit Windows with Debian's mingw-w64
# compilers, and runs the tests under wine: one wineserver is kept running for the whole run, so
# each test program starts quickly.
# Environment: WINEPREFIX (default build/windows-core/wineprefix), CORVID_JOBS (default: the
# number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build=$root/build/windows-core
jobs=${CORVID_JOBS:-$(nproc)}

# --- What the build needs from Debian -------------------------------------------------------
bash scripts/install-deps.sh mingw-w64 wine wine64 googletest cmake ninja-build

# --- The core and its tests for Windows -----------------------------------------------------
start=$(date +%s)
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCORVID_WERROR=ON \
    -DCORVID_CORE_ONLY=ON \
    -DCORVID_GTEST_FROM_SOURCE=ON \
    "${launcher[@]}" >/dev/null
cmake --build "$build" --target core_tests -j "$jobs"
echo "Built in $(($(date +%s) - start)) s"

# --- The tests under wine -------------------------------------------------------------------
export WINEPREFIX=${WINEPREFIX:-$build/wineprefix}
export WINEDEBUG=-all
source scripts/wine-programs.sh

start=$(date +%s)
# One server for the whole run, ended whatever happens; then the prefix, made once.
mkdir -p "$WINEPREFIX"
"$wineserver" -p
trap '"$wineserver" -k >/dev/null 2>&1 || true' EXIT
"$wine" wineboot --init >/dev/null 2>&1 || true
status=0
# A test that fails is run once more: on a loaded machine a wine process now and then ends before
# the test starts, printing nothing; a real fault fails both times.
ctest --test-dir "$build" -L core -j "$jobs" --output-on-failure --repeat until-pass:2 || status=$?
echo "Tests under wine in $(($(date +%s) - start)) s"
exit "$status"
