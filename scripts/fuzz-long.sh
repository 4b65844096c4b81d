#!/usr/bin/env bash
# Fuzzes the text rules for a while: each libFuzzer target runs for SECONDS
# seconds (default 300), starting from its seed corpus.
#
#   scripts/fuzz-long.sh [SECONDS] [TARGET...]
#
# Targets: fuzz_parse_number, fuzz_data_file, fuzz_format_round_trip,
# fuzz_result_file (default: all four, one after the other). Builds the "fuzz" preset first.
#
# The seed corpus in fuzz/corpus/<target>/ is only read. Inputs the fuzzer finds
# interesting go to build/fuzz/corpus-work/<target>/ and are reused by the next
# long run; an input that crashes or breaks a property is saved as
# build/fuzz/artifacts/<target>/crash-… and the script exits non-zero.
#
# To replay one finding:       build/fuzz/fuzz/<target> build/fuzz/artifacts/<target>/crash-…
# To add coverage to the seeds: build/fuzz/fuzz/<target> -merge=1 fuzz/corpus/<target> build/fuzz/corpus-work/<target>
#
# FUZZ_BUILD_JOBS limits the parallel compile jobs (default: all cores).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

seconds=${1:-300}
[[ $seconds =~ ^[0-9]+$ ]] || { echo "usage: $0 [SECONDS] [TARGET...]" >&2; exit 2; }
shift || true
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(fuzz_parse_number fuzz_data_file fuzz_format_round_trip fuzz_result_file fuzz_case_file)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}" --target "${targets[@]}"

status=0
for target in "${targets[@]}"; do
  work=build/fuzz/corpus-work/$target
  artifacts=build/fuzz/artifacts/$target/
  mkdir -p "$work" "$artifacts"
  options=(-max_total_time="$seconds" -timeout=30 -artifact_prefix="$artifacts" -print_final_stats=1)
  [[ -f fuzz/$target.dict ]] && options+=(-dict="fuzz/$target.dict")
  echo "== $target for ${seconds}s"
  if ! build/fuzz/fuzz/"$target" "${options[@]}" "$work" fuzz/corpus/"$target"; then
    echo "fuzz-long: $target found a failure; see $artifacts" >&2
    status=1
  fi
done
exit $status
