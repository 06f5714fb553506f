#!/usr/bin/env bash
# A private PostgreSQL server for the tests: a cluster in a temporary folder,
# reached only through a unix socket in that folder, removed when stopped.
#
#   eval "$(tools/pg-test-server.sh start)"   # sets TERVENIX_TEST_PG and TERVENIX_TEST_PG_DIR
#   tools/pg-test-server.sh stop "$TERVENIX_TEST_PG_DIR"
#
# The server never runs as root: when called by root (as CI does) it runs as
# the "postgres" user that the Debian package creates.
set -euo pipefail

pgbin() {
  local d
  d="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -1)"
  if [ -z "$d" ] || [ ! -x "$d/pg_ctl" ]; then
    echo "Nie znaleziono programów serwera PostgreSQL (pakiet postgresql)." >&2
    exit 1
  fi
  echo "$d"
}

as_server_user() {
  if [ "$(id -u)" -eq 0 ]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

start() {
  local bin dir port
  bin="$(pgbin)"
  dir="$(mktemp -d "${TMPDIR:-/tmp}/tervenix-pg.XXXXXX")"
  chmod 755 "$dir"
  if [ "$(id -u)" -eq 0 ]; then chown postgres: "$dir"; fi
  port=54329
  as_server_user "$bin/initdb" -D "$dir/data" -U tervenix --auth=trust --encoding=UTF8 \
    --locale=C.UTF-8 >"$dir/initdb.log" 2>&1 || { cat "$dir/initdb.log" >&2; exit 1; }
  as_server_user "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 \
    -o "-k $dir -c listen_addresses= -p $port -c fsync=off -c max_connections=60" start >/dev/null \
    || { cat "$dir/server.log" >&2; exit 1; }
  as_server_user "$bin/createdb" -h "$dir" -p "$port" -U tervenix tervenix_test
  echo "export TERVENIX_TEST_PG='host=$dir;port=$port;user=tervenix;database=tervenix_test'"
  echo "export TERVENIX_TEST_PG_DIR='$dir'"
}

stop() {
  local bin dir="${1:?folder of the test server}"
  bin="$(pgbin)"
  if [ -d "$dir/data" ]; then
    as_server_user "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$dir"
}

case "${1:-}" in
  start) start ;;
  stop) stop "${2:-}" ;;
  *) echo "użycie: $0 start | stop FOLDER" >&2; exit 2 ;;
esac
