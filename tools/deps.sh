#!/usr/bin/env bash
# Installs the Debian packages Tervenix needs to build, run and test.
# Only what is missing is installed, so a second run costs a moment.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql libgl-dev
  libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core xvfb xauth poppler-utils
  qt6-translations-l10n
  pxlib-dev
  libsodium-dev
)

# The tests also run on PostgreSQL, on a private server that tools/test.sh starts.
if [ "${1:-}" = "--test" ]; then
  packages+=(postgresql)
fi
# tools/package.sh: dpkg-shlibdeps finds the libraries the package depends on;
# appstreamcli and desktop-file-validate check the metainfo and the menu entry.
if [ "${1:-}" = "--package" ]; then
  packages+=(dpkg-dev file appstream desktop-file-utils)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# The test suite also opens a generated report in LibreOffice Writer; that
# package is large and only the tests need it, so it is asked for with --test
# and a failure to get it only skips that one test.
optional=()
if [ "${1:-}" = "--test" ]; then
  for p in libreoffice-writer-nogui; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      optional+=("$p")
    fi
  done
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Instaluję brakujące pakiety: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ ${#optional[@]} -gt 0 ]; then
  echo "Instaluję pakiety potrzebne tylko testom: ${optional[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  if ! { $sudo apt-get update -qq && $sudo apt-get install -y -qq --no-install-recommends "${optional[@]}"; }; then
    echo "Nie udało się zainstalować ${optional[*]}; test otwierający sprawozdanie w LibreOffice zostanie pominięty."
  fi
fi
