#!/usr/bin/env bash
# Qt for Windows from Debian's own qt6-base source package, of the version the
# Linux build uses, with the Linux Qt tools of that version as host tools.
# Only the modules the program needs: Core, Gui, Widgets, Sql (SQLite driver),
# PrintSupport. Installed into $TERVENIX_WINDOWS_CACHE/qt-VERSION (kept).
set -euo pipefail
source "$(dirname "$0")/common.sh"

version=$(installed_source_version qt6-base-dev)
prefix="$TERVENIX_WINDOWS_CACHE/qt-${version%%+*}"
stamp="$prefix/.built-$version"
[ -f "$stamp" ] && { echo "Qt $version for Windows: cached in $prefix"; exit 0; }

debian_source qt6-base "$version" qtbase
"$(dirname "$0")/wintab-headers.sh" "$WIN_SRC/qtbase/src/3rdparty/wintab"
# Built without OpenGL (the program paints with the processor alone), Qt 6.4's
# Windows platform plugin still asks, in one function, which OpenGL library was
# loaded: that function answers "none" then, as it does without dynamic OpenGL.
window_cpp="$WIN_SRC/qtbase/src/plugins/platforms/windows/qwindowswindow.cpp"
sed -i '/^static inline bool isSoftwareGl()/,/^}/ s/^#if QT_CONFIG(dynamicgl)$/#if QT_CONFIG(dynamicgl) \&\& QT_CONFIG(opengl)/' \
  "$window_cpp"
build="$TERVENIX_WINDOWS_CACHE/build-qtbase"
mkdir -p "$build"

# The time spent, summed over the sittings of a build that was interrupted.
spent="$build/.seconds-spent"
start=$(date +%s)
add_time_spent() { echo $(( $(cat "$spent" 2>/dev/null || echo 0) + $(date +%s) - start )) > "$spent"; }
trap add_time_spent EXIT
options=(
  -DCMAKE_TOOLCHAIN_FILE="$WIN_TOOLCHAIN"
  -DCMAKE_BUILD_TYPE=Release
  -DCMAKE_INSTALL_PREFIX="$prefix"
  -DCMAKE_PREFIX_PATH="$WIN_SYSROOT"
  -DCMAKE_FIND_ROOT_PATH="$WIN_SYSROOT"
  -DQT_HOST_PATH=/usr
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  # The modules the program uses, and no others.
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON -DFEATURE_sql=ON
  -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_testlib=OFF -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
  # SQL: the SQLite driver on the SQLite built by build-sqlite.sh.
  -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON
  -DFEATURE_sql_psql=OFF -DFEATURE_sql_odbc=OFF -DFEATURE_sql_mysql=OFF
  -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF
  # FreeType (Qt's own copy) gives the offscreen platform plugin, which
  # tervenix-cli uses for reports and printouts without a screen.
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_fontconfig=OFF
  # The libraries Qt carries in its source (Debian's source package keeps
  # these) rather than Linux ones, which cannot serve Windows.
  -DFEATURE_zstd=OFF -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_doubleconversion=OFF
  # No tools for the target: the Linux ones serve the build.
  -DFEATURE_androiddeployqt=OFF -DFEATURE_windeployqt=OFF -DFEATURE_macdeployqt=OFF
  -DFEATURE_qmake=OFF -DFEATURE_pkg_config=OFF
)
slow cmake -G Ninja -S "$WIN_SRC/qtbase" -B "$build" "${options[@]}"
slow cmake --build "$build" --parallel 2
slow cmake --install "$build"
trap - EXIT
add_time_spent
cp "$spent" "$prefix/.build-seconds"
touch "$stamp"
echo "Qt $version for Windows: built in $(( $(cat "$spent") / 60 )) min into $prefix (all sittings)"
