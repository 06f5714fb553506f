#!/usr/bin/env bash
# Builds the Debian package of Tervenix: an optimised build without tests in
# build-package/ (or $TERVENIX_PACKAGE_DIR; -O2 like the development build, so
# ccache serves it, and stripped in the package), then cpack's DEB generator.
# Prints the path of the .deb; install it with `sudo apt install ./tervenix_*.deb`.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/tools/deps.sh" --package
build="${TERVENIX_PACKAGE_DIR:-$root/build-package}"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
        -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "${launcher[@]}"
fi
cmake --build "$build" --target tervenix tervenix-cli tvx_help_documents
appstreamcli validate --no-net "$build/pl.tervenix.Tervenix.metainfo.xml"
desktop-file-validate "$root/packaging/pl.tervenix.Tervenix.desktop"
rm -f "$build"/tervenix_*.deb
(cd "$build" && cpack -G DEB)
ls "$build"/tervenix_*.deb
