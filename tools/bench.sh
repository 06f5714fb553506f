#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the test suite).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/deps.sh"
BUILD_TYPE=Release TERVENIX_BUILD_DIR="$root/build-bench" "$root/tools/build.sh" --target tervenix_bench
export QT_QPA_PLATFORM=offscreen
exec "$root/build-bench/bench/tervenix_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
