#!/usr/bin/env bash
# Lays out the Windows package in a folder: the programs, every DLL they load
# (found by reading the import tables, so nothing is guessed), Qt's plugins,
# Polish translations and qt.conf, the DejaVu fonts, the shipped resources
# and the help documents.
#   stage.sh BUILD_DIR QT_PREFIX OUT_DIR
set -euo pipefail
source "$(dirname "$0")/common.sh"
build=$1 qt=$2 out=$3
root="$(cd "$(dirname "$0")/../.." && pwd)"

rm -rf "$out" && mkdir -p "$out"
cp "$build/src/app/tervenix.exe" "$build/src/cli/tervenix-cli.exe" "$build/src/cli/tervenix-cli-print.exe" "$out/"

plugin() { # plugin FOLDER NAME
  mkdir -p "$out/plugins/$1"
  cp "$qt/plugins/$1/$2.dll" "$out/plugins/$1/"
}
plugin platforms qwindows
plugin platforms qoffscreen
plugin platforms qminimal
plugin sqldrivers qsqlite
plugin styles qwindowsvistastyle
for f in "$qt"/plugins/imageformats/*.dll; do plugin imageformats "$(basename "$f" .dll)"; done

# Where the DLLs a program or plugin imports come from: Qt, SQLite, libsodium,
# MinGW's runtime.
dll_dirs=("$qt/bin" "$WIN_SYSROOT/bin" "${WIN_MINGW_DLL_DIRS[@]}")
find_dll() {
  local d
  for d in "${dll_dirs[@]}"; do
    [ -f "$d/$1" ] && { echo "$d/$1"; return 0; }
  done
  return 1
}
# Each binary's imports, then theirs; a DLL found nowhere here is Windows' own.
queue=("$out"/*.exe $(find "$out/plugins" -name '*.dll'))
while [ ${#queue[@]} -gt 0 ]; do
  file=${queue[0]}
  queue=("${queue[@]:1}")
  while read -r name; do
    [ -f "$out/$name" ] && continue
    if path=$(find_dll "$name"); then
      cp "$path" "$out/$name"
      queue+=("$out/$name")
    fi
  done < <("$WIN_TRIPLE-objdump" -p "$file" | sed -n 's/^[[:space:]]*DLL Name: //p')
done

# Qt finds its plugins and translations beside the programs, and the offscreen
# platform (tervenix-cli print) its fonts in fonts/ of the library path.
cat > "$out/qt.conf" <<'CONF'
[Paths]
Prefix = .
Libraries = .
Plugins = plugins
Translations = translations
CONF
mkdir -p "$out/translations"
cp /usr/share/qt6/translations/qtbase_pl.qm /usr/share/qt6/translations/qt_pl.qm "$out/translations/"
mkdir -p "$out/fonts"
cp /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf /usr/share/fonts/truetype/dejavu/DejaVuSerif*.ttf "$out/fonts/"
cp /usr/share/doc/fonts-dejavu-core/copyright "$out/fonts/LICENSE-DejaVu.txt"

# The shipped resources and the help documents the build made, as the
# installed Linux program has them in share/tervenix.
share="$out/share/tervenix"
mkdir -p "$share"
(cd "$root/resources" && tar --no-wildcards-match-slash --exclude='.?*' -cf - .) | (cd "$share" && tar -xf -)
(cd "$build/resources" && tar -cf - .) | (cd "$share" && tar -xf -)
