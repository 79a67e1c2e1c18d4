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
configure=(cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE="${CMAKE_BUILD_TYPE:-RelWithDebInfo}" "${launcher[@]}")
# Configuring takes seconds, and a configured folder needs it only when these
# settings change: Ninja re-runs CMake itself when a CMake file changes, and
# checks the globbed source lists (CONFIGURE_DEPENDS) on every build, so a
# new or removed source is picked up without it.
stamp="$build_dir/kestrune-configure.txt"
if [[ ! -f "$build_dir/CMakeCache.txt" || ! -f "$build_dir/build.ninja" \
      || "$(cat "$stamp" 2>/dev/null)" != "${configure[*]}" ]]; then
    "${configure[@]}" >/dev/null
    printf '%s\n' "${configure[*]}" >"$stamp"
fi
targets=()
for target in "$@"; do
    targets+=(--target "$target")
done
cmake --build "$build_dir" --parallel "${KESTRUNE_JOBS:-$(nproc)}" "${targets[@]}"
