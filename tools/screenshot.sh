#!/usr/bin/env bash
# Starts Tervenix under a virtual screen on a fresh temporary home and saves
# PNG pictures of the main window and of the options dialog into the folder
# given as the argument.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="${1:?Podaj folder na zrzuty ekranu: tools/screenshot.sh FOLDER}"
"$root/tools/deps.sh"
"$root/tools/build.sh" --target tervenix
build="${TERVENIX_BUILD_DIR:-$root/build}"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
mkdir -p "$out"
TERVENIX_HOME="$home" TERVENIX_NO_START_PAUSE=1 TERVENIX_SCREENSHOTS="$(cd "$out" && pwd)" \
  xvfb-run -a -s "-screen 0 1366x768x24" "$build/src/app/tervenix"
