#!/usr/bin/env bash
# Configures and builds into build/ (or KESTRUNE_BUILD_DIR). Arguments are
# passed to the build as target names (none: everything). KESTRUNE_JOBS caps
# the parallel jobs; ccache is used when it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
build_dir="${KESTRUNE_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}" >/dev/null
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "$build_dir" --parallel "${KESTRUNE_JOBS:-$(nproc)}" "${targets[@]}"
