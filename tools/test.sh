#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test headless.
# The tests that run on PostgreSQL get a private server of their own: a
# cluster in a temporary folder, reached through a unix socket, stopped and
# removed at the end whatever happens. Exits non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/deps.sh" --test
"$root/tools/build.sh"
build="${TERVENIX_BUILD_DIR:-$root/build}"
export QT_QPA_PLATFORM=offscreen

if ! server="$("$root/tools/pg-test-server.sh" start)"; then
  echo "Nie udało się uruchomić serwera PostgreSQL dla testów." >&2
  exit 1
fi
eval "$server"
trap '"$root/tools/pg-test-server.sh" stop "$TERVENIX_TEST_PG_DIR"' EXIT

cd "$build"
ctest --output-on-failure -j2 --timeout 120
