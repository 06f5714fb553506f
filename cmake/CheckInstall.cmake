# cmake -DBUILD_DIR=... -DPREFIX=... -P CheckInstall.cmake
# Installs the build into PREFIX (what the Debian package holds) and checks
# that every file of BUILD_DIR/install-expected.txt is there: the programs, the
# desktop entry, the icons, the metainfo, the report fragments, the reference
# lists and every help document. Then starts the installed program on a fresh
# home (headless, quitting once its main window is shown) and checks that it
# took the shipped files from its own installation: a marker put there only
# must arrive in the home.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${installed}")
endif()
file(STRINGS "${BUILD_DIR}/install-expected.txt" expected)
list(LENGTH expected count)
if(count LESS 100)
  message(FATAL_ERROR "the list of expected files is too short (${count})")
endif()
set(missing "")
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}")
    list(APPEND missing "${path}")
  endif()
endforeach()
foreach(program tervenix tervenix-cli tervenix-cli-print)
  if(EXISTS "${PREFIX}/bin/${program}" AND NOT IS_DIRECTORY "${PREFIX}/bin/${program}")
    file(READ "${PREFIX}/bin/${program}" head LIMIT 4 HEX)
    if(NOT head STREQUAL "7f454c46")
      list(APPEND missing "bin/${program} (not an executable)")
    endif()
  endif()
endforeach()
if(NOT missing)
  set(home "${PREFIX}-home")
  set(runtime "${PREFIX}-runtime")
  file(REMOVE_RECURSE "${home}" "${runtime}")
  file(MAKE_DIRECTORY "${home}")
  file(MAKE_DIRECTORY "${runtime}")
  file(CHMOD "${runtime}" DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  file(WRITE "${PREFIX}/share/tervenix/Help/Znacznik-instalacji.pdf" "%PDF tylko w instalacji")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env --unset=TERVENIX_RESOURCES "TERVENIX_HOME=${home}" "XDG_RUNTIME_DIR=${runtime}"
            TERVENIX_NO_START_PAUSE=1 TERVENIX_STARTUP_PROBE=1 QT_QPA_PLATFORM=offscreen "${PREFIX}/bin/tervenix"
    RESULT_VARIABLE started OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 50)
  if(NOT started EQUAL 0)
    list(APPEND missing "the installed program did not start (${started}): ${out}")
  endif()
  foreach(path Help/Znacznik-instalacji.pdf Help/Tervenix.pdf SZABLONY/CELBADAN.rtf POMOC/HS-Halas-ekspozycja-8-godzinna.pdf Dane/Tervenix.sqlite)
    if(NOT EXISTS "${home}/${path}")
      list(APPEND missing "${path} in the home of the installed program")
    endif()
  endforeach()
  file(REMOVE_RECURSE "${home}" "${runtime}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "missing from the installation:\n  ${text}")
endif()
message(STATUS "${count} files installed as expected")
