#!/usr/bin/env bash
# Builds Tervenix for 64-bit Windows on Debian 12, from Debian's packages only:
# MinGW-w64 (g++-mingw-w64-x86-64-posix) cross-compiles the programs; Qt,
# SQLite and libsodium for Windows are built from Debian's own source packages
# of the versions the Linux build uses (tools/windows/build-qt.sh,
# build-sqlite.sh, build-sodium.sh), kept in ~/.cache/tervenix-windows so
# that a second run takes minutes.
# The result, in build-windows/ (or $TERVENIX_WINDOWS_BUILD):
#   tervenix-VERSION-windows-x64.zip          the program folder "Tervenix"
#   tervenix-VERSION-windows-x64-instalator.exe    its installer (NSIS)
# Long compilations run at the lowest priority (nice, ionice), so the machine
# stays usable; the first run builds Qt and takes long (see README, "Windows").
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/windows/common.sh"
out="${TERVENIX_WINDOWS_BUILD:-$root/build-windows}"

# Packages: the Linux build (its help-document tool runs during the build),
# the cross compiler, what building Qt, SQLite and libsodium from source needs
# (libsodium's configure script is made with autoreconf), and the packers.
"$root/tools/deps.sh"
needed=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
        dpkg-dev xz-utils perl make tcl autoconf automake libtool zip nsis icoutils fonts-dejavu-core qt6-translations-l10n)
missing=()
for p in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Instaluję brakujące pakiety: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
"$root/tools/windows/enable-deb-src.sh"

"$root/tools/windows/build-sqlite.sh"
"$root/tools/windows/build-sodium.sh"
"$root/tools/windows/build-qt.sh"
qt="$TERVENIX_WINDOWS_CACHE/qt-$(installed_source_version qt6-base-dev | sed 's/+.*//')"

launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# The help documents are made by the Linux build of the same sources.
host="$out/host"
if [ ! -f "$host/build.ninja" ]; then
  cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "${launcher[@]}"
fi
slow cmake --build "$host" --target tervenix-helpdoc

target="$out/target"
if [ ! -f "$target/build.ninja" ]; then
  cmake -S "$root" -B "$target" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DCMAKE_TOOLCHAIN_FILE="$WIN_TOOLCHAIN" \
        -DCMAKE_PREFIX_PATH="$qt;$WIN_SYSROOT" -DCMAKE_FIND_ROOT_PATH="$qt;$WIN_SYSROOT" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DTERVENIX_PARADOX_TABLES=OFF -DTERVENIX_HOST_HELPDOC="$host/src/helpdoc/tervenix-helpdoc" \
        -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "${launcher[@]}"
fi
slow cmake --build "$target" --target tervenix tervenix-cli tervenix-cli-print tvx_help_documents

version=$(sed -n 's/^project(Tervenix VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
name="tervenix-$version-windows-x64"
stage="$out/stage/Tervenix"
"$root/tools/windows/stage.sh" "$target" "$qt" "$stage"
"$WIN_TRIPLE-strip" --strip-unneeded "$stage"/*.exe

rm -f "$out/$name.zip"
(cd "$out/stage" && zip -qr9 "$out/$name.zip" Tervenix)
echo "$out/$name.zip"

if command -v makensis >/dev/null 2>&1; then
  rm -f "$out/$name-instalator.exe"
  icon=()
  [ -f "$target/generated/tervenix.ico" ] && icon=(-DICON="$target/generated/tervenix.ico")
  makensis -V2 -DVERSION="$version" -DSOURCE="$stage" -DOUTFILE="$out/$name-instalator.exe" "${icon[@]}" \
           "$root/tools/windows/installer.nsi"
  echo "$out/$name-instalator.exe"
fi
