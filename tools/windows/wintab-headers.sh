#!/usr/bin/env bash
# Puts the Wintab declarations Qt's Windows platform plugin includes
# (wintab.h, pktdef.h) into DIR, normally qtbase's src/3rdparty/wintab.
# Debian's qt6-base source leaves that folder out (its licence allows no
# changes), so Wine's headers of the same public interface serve instead, from
# Debian's libwine-dev (LGPL), with the two macros they take from Wine's own
# Windows headers. Qt 6 uses Wintab only when told to ("-platform
# windows:nowmpointer"); otherwise tablets come through WM_POINTER.
#   wintab-headers.sh DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
dir=$1
[ -f "$dir/wintab.h" ] && [ -f "$dir/pktdef.h" ] && exit 0

work=$(mktemp -d "$TERVENIX_WINDOWS_CACHE/libwine-dev.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get download libwine-dev >/dev/null)
dpkg-deb -x "$work"/libwine-dev_*.deb "$work/root"
wine_headers="$work/root/usr/include/wine/wine/windows"

mkdir -p "$dir"
cp "$wine_headers/wintab.h" "$dir/wine-wintab.h"
cp "$wine_headers/pktdef.h" "$dir/pktdef.h"
cat > "$dir/wintab.h" <<'HEADER'
/* Wintab for MinGW: Wine's wintab.h with the macros it expects from Wine's
   Windows headers (made by tools/windows/wintab-headers.sh of Tervenix). */
#ifndef TERVENIX_WINTAB_H
#define TERVENIX_WINTAB_H
#include <windows.h>
#ifndef WINELIB_NAME_AW
#  ifdef UNICODE
#    define WINELIB_NAME_AW(name) name##W
#  else
#    define WINELIB_NAME_AW(name) name##A
#  endif
#endif
#ifndef DECL_WINELIB_TYPE_AW
#  define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif
#include "wine-wintab.h"
#ifndef API
#  define API WINAPI
#endif
#endif
HEADER
echo "Wintab headers (from libwine-dev) in $dir"
