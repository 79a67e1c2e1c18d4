#!/usr/bin/env bash
# Builds the libFuzzer targets under fuzz/ with clang into build-fuzz/ (the
# core with the fuzzer's coverage, AddressSanitizer and UndefinedBehavior-
# Sanitizer) and runs them.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     fuzz each target for SECONDS
#                                             (default 60) from its seeds
#   scripts/fuzz.sh --regression [TARGET...]  run each target once over its
#                                             seed corpus (./test.sh does this)
#   scripts/fuzz.sh --available               exit 0 when clang can build them
#
# TARGET is a name under fuzz/ without "fuzz_" (RouterOSCliParser, MNDP, ...);
# none: all. Needs clang++ with libFuzzer's runtime (Debian: clang and
# libclang-rt-dev); this script installs nothing. Seeds are fuzz/corpus/<TARGET>/;
# inputs found while fuzzing go to build-fuzz/corpus/<TARGET>/, crashing ones
# to build-fuzz/findings/<TARGET>/. KESTRUNE_JOBS caps the build's jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

available() {
    command -v clang++ >/dev/null 2>&1 || return 1
    local probe
    probe="$(mktemp -d)"
    printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char *, unsigned long) { return 0; }\n' \
        >"$probe/probe.cpp"
    local status=0
    clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" >/dev/null 2>&1 || status=$?
    rm -rf "$probe"
    return $status
}

mode=fuzz
seconds=60
case "${1:-}" in
--available)
    available
    exit $?
    ;;
--regression)
    mode=regression
    shift
    ;;
'' | *[!0-9]*) ;;
*)
    seconds="$1"
    shift
    ;;
esac

if ! available; then
    echo "fuzz: clang++ with libFuzzer is needed (Debian: apt-get install clang libclang-rt-dev)" >&2
    exit 2
fi

launcher=()
if command -v ccache >/dev/null 2>&1; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# UBSan's "function" check does not build with clang 14's coroutines.
sanitizers="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DKESTRUNE_FUZZ=ON "-DCMAKE_CXX_FLAGS=$sanitizers -fno-omit-frame-pointer" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" "${launcher[@]}" >/dev/null
# clang's own warnings and the build's lines are kept out of the way unless
# the build fails.
build_log="$(mktemp)"
echo "fuzz: building the targets in build-fuzz/"
if ! cmake --build build-fuzz --target fuzz_targets --parallel "${KESTRUNE_JOBS:-$(nproc)}" >"$build_log" 2>&1; then
    cat "$build_log" >&2
    rm -f "$build_log"
    exit 1
fi
rm -f "$build_log"

targets=("$@")
if ((${#targets[@]} == 0)); then
    for source in fuzz/fuzz_*.cpp; do
        name="$(basename "$source" .cpp)"
        targets+=("${name#fuzz_}")
    done
fi

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
failed=0
printf '%-20s %12s %8s %9s\n' target runs corpus findings
for target in "${targets[@]}"; do
    binary="build-fuzz/fuzz/fuzz_$target"
    seeds="fuzz/corpus/$target"
    if [[ ! -x "$binary" || ! -d "$seeds" ]]; then
        echo "fuzz: no target or seed corpus named $target" >&2
        failed=1
        continue
    fi
    options=(-rss_limit_mb=4096 -timeout=60)
    # The matcher's length bound is 4096 characters: inputs must pass it.
    [[ "$target" == L10n ]] && options+=(-max_len=12000)
    findings="build-fuzz/findings/$target"
    [[ "$mode" == regression ]] && findings="build-fuzz/findings/regression/$target" && rm -rf "$findings"
    mkdir -p "$findings"
    log="$(mktemp)"
    status=0
    if [[ "$mode" == regression ]]; then
        "$binary" "${options[@]}" -runs=0 -artifact_prefix="$findings/" "$seeds" >"$log" 2>&1 || status=$?
    else
        corpus="build-fuzz/corpus/$target"
        mkdir -p "$corpus"
        "$binary" "${options[@]}" -max_total_time="$seconds" -print_final_stats=1 \
            -artifact_prefix="$findings/" "$corpus" "$seeds" >"$log" 2>&1 || status=$?
    fi
    runs="$(grep -oE 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -oE '[0-9]+$' || true)"
    [[ -z "$runs" ]] && runs="$(grep -oE '^Done [0-9]+ runs' "$log" | grep -oE '[0-9]+' || true)"
    [[ -z "$runs" ]] && runs="$(grep -oE '^#[0-9]+' "$log" | tail -1 | tr -d '#' || true)"
    entries="$(find "${corpus:-$seeds}" -type f | wc -l)"
    found="$(find "$findings" -type f | wc -l)"
    printf '%-20s %12s %8s %9s\n' "$target" "${runs:-?}" "$entries" "$found"
    if ((status != 0)); then
        failed=1
        echo "fuzz: $target failed (exit $status); its output:" >&2
        tail -n 60 "$log" >&2
    fi
    rm -f "$log"
    unset corpus
done
exit $failed
