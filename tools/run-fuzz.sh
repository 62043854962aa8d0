#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour
# sanitizers) and runs them.
#
#   bash tools/run-fuzz.sh                  # every target, one hour each
#   bash tools/run-fuzz.sh fuzz_frames 600  # one target, ten minutes
#   bash tools/run-fuzz.sh --short          # the one-minute runs, through ctest
#
# FUZZ_DIR (default build-fuzz) is the build folder, JOBS the parallel
# fuzzing processes per target (default 1). Crashes are written to
# FUZZ_DIR/fuzz-artifacts/, new inputs join FUZZ_DIR/fuzz-corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-fuzz-deps.sh
FUZZ_DIR=${FUZZ_DIR:-build-fuzz}
JOBS=${JOBS:-1}
TARGETS=(fuzz_frames fuzz_inflate fuzz_xml_config fuzz_helpers fuzz_records fuzz_account_reply)

CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DFUZZ=ON -DPOKER_BUILD_TESTS=OFF ${CMAKE_ARGS:-}
cmake --build "$FUZZ_DIR" -j"$(nproc)" --target "${TARGETS[@]}" fuzz_seed_generator
export QT_QPA_PLATFORM=offscreen

if [ "${1:-}" = "--short" ]; then
  exec ctest --test-dir "$FUZZ_DIR" --output-on-failure -j"$(nproc)"
fi

selected=("${TARGETS[@]}")
if [ $# -ge 1 ]; then
  selected=("$1")
fi
SECONDS_EACH=${2:-3600}
corpus="$FUZZ_DIR/fuzz-corpus"
"$FUZZ_DIR/bin/fuzz_seed_generator" "$corpus" "$PWD"
mkdir -p "$FUZZ_DIR/fuzz-artifacts"
status=0
for target in "${selected[@]}"; do
  echo "== $target: ${SECONDS_EACH}s, $JOBS job(s)"
  "$FUZZ_DIR/bin/$target" -max_total_time="$SECONDS_EACH" -timeout=60 -rss_limit_mb=4096 \
    -jobs="$JOBS" -workers="$JOBS" -print_final_stats=1 \
    -artifact_prefix="$FUZZ_DIR/fuzz-artifacts/$target-" "$corpus/$target" || status=1
done
exit $status
