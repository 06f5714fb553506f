#!/usr/bin/env bash
# Starts Tervenix under a virtual screen on a fresh temporary home and saves
# PNG pictures of the main window, the options dialog and the laboratory form
# into the folder given as the argument. The screen is 1366x768 unless
# TERVENIX_SCREEN says otherwise (e.g. TERVENIX_SCREEN=1920x1200).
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
  xvfb-run -a -s "-screen 0 ${TERVENIX_SCREEN:-1366x768}x24" "$build/src/app/tervenix"
