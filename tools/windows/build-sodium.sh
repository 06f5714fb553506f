#!/usr/bin/env bash
# libsodium for Windows (personal passwords are hashed with its Argon2id) from
# Debian's own source package of the version the Linux build links: its DLL,
# import library, headers and pkg-config file in $WIN_SYSROOT.
set -euo pipefail
source "$(dirname "$0")/common.sh"

version=$(installed_source_version libsodium-dev)
stamp="$WIN_SYSROOT/.sodium-$version"
[ -f "$stamp" ] && { echo "libsodium $version for Windows: cached"; exit 0; }

debian_source libsodium "$version" libsodium
src="$WIN_SRC/libsodium"
# Debian's source is the project's tree without a generated configure script;
# Debian's own build makes it with autoreconf too (dh --with autoreconf).
[ -x "$src/configure" ] || (cd "$src" && autoreconf -fi >/dev/null 2>&1)

build="$WIN_SRC/libsodium-build"
rm -rf "$build" && mkdir -p "$build"
(cd "$build" &&
  CC="$WIN_TRIPLE-gcc-posix" CFLAGS="-O2" \
    "$src/configure" --host="$WIN_TRIPLE" --prefix="$WIN_SYSROOT" \
    --enable-shared --disable-static --disable-dependency-tracking >/dev/null &&
  slow make -s -j2 >/dev/null &&
  make -s install >/dev/null)
"$WIN_TRIPLE-strip" --strip-unneeded "$WIN_SYSROOT"/bin/libsodium-*.dll
touch "$stamp"
echo "libsodium $version for Windows: built"
