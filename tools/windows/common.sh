# Shared settings of the Windows build scripts (sourced, not run).
# Everything built for Windows is kept outside the repository, under
# TERVENIX_WINDOWS_CACHE, so a second run reuses it.
TERVENIX_WINDOWS_CACHE="${TERVENIX_WINDOWS_CACHE:-$HOME/.cache/tervenix-windows}"
WIN_SRC="$TERVENIX_WINDOWS_CACHE/src"
WIN_SYSROOT="$TERVENIX_WINDOWS_CACHE/sysroot"
WIN_TRIPLE=x86_64-w64-mingw32
WIN_TOOLCHAIN="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/cmake/windows/mingw-w64-x86_64.cmake"
WIN_MINGW_DLL_DIRS=(/usr/lib/gcc/x86_64-w64-mingw32/*-posix /usr/x86_64-w64-mingw32/lib)

# Long builds give way to everything else on the machine.
slow() { nice -n 19 ionice -c3 "$@"; }

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# The Debian source version of an installed package (what `apt-get source` needs).
installed_source_version() { dpkg-query -W -f='${source:Version}' "$1"; }

# Unpacks Debian's source package NAME=VERSION into $WIN_SRC/DIR (once).
debian_source() {
  local name=$1 version=$2 dir=$3
  [ -f "$WIN_SRC/$dir/.unpacked" ] && return 0
  mkdir -p "$WIN_SRC"
  (cd "$WIN_SRC" && apt-get source --download-only "$name=$version")
  rm -rf "${WIN_SRC:?}/$dir"
  (cd "$WIN_SRC" && dpkg-source -x "${name}_${version#*:}.dsc" "$dir")
  touch "$WIN_SRC/$dir/.unpacked"
}
