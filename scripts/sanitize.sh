#!/usr/bin/env bash
# The whole test suite built with AddressSanitizer and UndefinedBehavior-
# Sanitizer into build-sanitize/ and run as ./test.sh runs it (same private
# keyring session, same tests, the fuzz targets' regression run as well). A
# sanitizer report ends the test program it comes from, so the test fails.
# KESTRUNE_JOBS caps the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/dependencies.sh --tests

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
# Line tables only (-g1): reports keep file and line, and the hundred test
# programs take a fraction of the disk that full debug information would.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_CXX_FLAGS=$sanitizers" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" "${launcher[@]}" >/dev/null

# Leaks are reported (and fail the test) except inside the system libraries
# listed in the suppressions file, which keep caches until the process ends.
export ASAN_OPTIONS="detect_stack_use_after_return=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize-suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export KESTRUNE_BUILD_DIR=build-sanitize
exec ./test.sh
