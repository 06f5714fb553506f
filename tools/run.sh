#!/usr/bin/env bash
# Installs what is missing, builds and starts Tervenix on the local database
# in the Tervenix home ($TERVENIX_HOME or ~/.local/share/Tervenix).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/deps.sh"
"$root/tools/build.sh" --target tervenix
build="${TERVENIX_BUILD_DIR:-$root/build}"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Tervenix jest programem okienkowym, a nie znaleziono ekranu (zmienne DISPLAY i WAYLAND_DISPLAY są puste)." >&2
  echo "Uruchom go w sesji graficznej albo na ekranie wirtualnym:" >&2
  echo "    xvfb-run -a tools/run.sh" >&2
  exit 1
fi
exec "$build/src/app/tervenix" "$@"
