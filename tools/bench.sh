#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the test suite). The database
# benchmarks also run on a private PostgreSQL server, started here and
# stopped at the end, beside the local SQLite figures.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/deps.sh" --test
BUILD_TYPE=Release TERVENIX_BUILD_DIR="$root/build-bench" "$root/tools/build.sh" --target tervenix_bench
export QT_QPA_PLATFORM=offscreen
if ! server="$("$root/tools/pg-test-server.sh" start)"; then
  echo "Nie udało się uruchomić serwera PostgreSQL dla testów wydajności." >&2
  exit 1
fi
eval "$server"
trap '"$root/tools/pg-test-server.sh" stop "$TERVENIX_TEST_PG_DIR"' EXIT
"$root/build-bench/bench/tervenix_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
