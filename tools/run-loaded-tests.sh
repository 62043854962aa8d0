#!/usr/bin/env bash
# Runs the whole test suite several times while the machine is kept busy, to
# find tests that pass only on an idle machine. A CPU hog runs on every core
# (HOGS) beside ctest at twice the core count (JOBS); the runs stop at the
# first failure and a summary is printed.
#
#   bash tools/run-loaded-tests.sh                 # 5 runs, build/
#   RUNS=3 HOGS=4 BUILD_DIR=build-asan bash tools/run-loaded-tests.sh
#
# On a machine shared with other work, keep HOGS small: the others already
# load it.
set -euo pipefail
cd "$(dirname "$0")/.."

CORES=$(nproc)
RUNS=${RUNS:-5}
HOGS=${HOGS:-$CORES}
JOBS=${JOBS:-$((2 * CORES))}
BUILD_DIR=${BUILD_DIR:-build}
TIMEOUT=${TIMEOUT:-300}
LOG_DIR=${LOG_DIR:-$BUILD_DIR/loaded-runs}

if [ ! -f "$BUILD_DIR/CTestTestfile.cmake" ]; then
  echo "No test build in $BUILD_DIR: build first (bash tools/run-tests.sh)." >&2
  exit 2
fi
mkdir -p "$LOG_DIR"
export QT_QPA_PLATFORM=offscreen

hog_pids=()
stop_hogs() {
  for pid in "${hog_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${hog_pids[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  hog_pids=()
}
trap stop_hogs EXIT INT TERM

for ((i = 0; i < HOGS; i++)); do
  bash -c 'while :; do :; done' &
  hog_pids+=("$!")
done
echo "Load: $HOGS CPU hogs on $CORES cores, ctest -j$JOBS, $RUNS runs of $BUILD_DIR"

passed=0
for ((run = 1; run <= RUNS; run++)); do
  log="$LOG_DIR/run-$run.log"
  start=$(date +%s)
  if ctest --test-dir "$BUILD_DIR" -j"$JOBS" --timeout "$TIMEOUT" --output-on-failure >"$log" 2>&1; then
    status=passed
  else
    status=FAILED
  fi
  took=$(($(date +%s) - start))
  summary=$(grep -E '^[0-9]+% tests passed' "$log" || echo "no summary")
  echo "run $run: $status in ${took}s, load $(cut -d' ' -f1-3 /proc/loadavg): $summary"
  if [ "$status" = FAILED ]; then
    echo "Failed tests (full output in $log):"
    sed -n '/The following tests FAILED/,$p' "$log"
    break
  fi
  passed=$((passed + 1))
done

echo "$passed of $RUNS loaded runs passed"
[ "$passed" -eq "$RUNS" ]
