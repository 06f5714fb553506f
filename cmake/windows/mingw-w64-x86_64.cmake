# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (POSIX threads).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TERVENIX_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TERVENIX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TERVENIX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${TERVENIX_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${TERVENIX_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${TERVENIX_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers for Windows come from the MinGW tree and from the
# prefixes given in CMAKE_PREFIX_PATH (the Windows Qt and SQLite); programs
# run during the build come from the Linux host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${TERVENIX_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config answers for Windows libraries only: FindPkgConfig adds the
# prefixes of CMAKE_PREFIX_PATH (libsodium's .pc file in the Windows sysroot);
# the Linux host's own .pc files, which would link Linux libraries, are kept out.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/${TERVENIX_MINGW_TRIPLE}/lib/pkgconfig")
