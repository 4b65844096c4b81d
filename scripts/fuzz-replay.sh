#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each target once over every file of its
# seed corpus, fuzz/corpus/<target>/. No fuzzing happens here; this is the quick
# check that the test command runs. Exits non-zero when a target does not build,
# crashes, hangs, or breaks one of its properties.
#
#   scripts/fuzz-replay.sh
#
# FUZZ_BUILD_JOBS limits the parallel compile jobs (default: all cores).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

targets=(fuzz_parse_number fuzz_data_file fuzz_format_round_trip fuzz_result_file fuzz_case_file)
binaries=build/fuzz/fuzz

cmake --preset fuzz
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}" --target "${targets[@]}"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
for target in "${targets[@]}"; do
  seeds=(fuzz/corpus/"$target"/*)
  if "$binaries/$target" -timeout=30 "${seeds[@]}" >"$log" 2>&1; then
    echo "fuzz replay: $target passed ${#seeds[@]} seed inputs"
  else
    echo "fuzz replay: $target FAILED" >&2
    tail -n 40 "$log" >&2
    status=1
  fi
done
exit $status
