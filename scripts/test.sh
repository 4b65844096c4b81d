#!/usr/bin/env bash
# Sets everything up and runs every test: the core tests under AddressSanitizer +
# UndefinedBehaviorSanitizer, the libFuzzer targets over their seed corpus, and
# last the release build's core and window tests.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

scripts/setup-debian.sh

echo "== core tests under AddressSanitizer + UndefinedBehaviorSanitizer"
cmake --preset sanitize
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"

echo "== fuzz targets over the seed corpus"
scripts/fuzz-replay.sh

echo "== release build and tests"
cmake --preset default
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
