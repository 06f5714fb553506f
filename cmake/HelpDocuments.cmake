# The help documents: docs/help/dokumenty.txt lists every PDF the program's
# "Pomoc" buttons and its help menu open, with the Markdown files each is made
# of. The build makes them into ${TERVENIX_BUILD_RESOURCES_DIR} (Help/, POMOC/),
# the tree the program shipped from the build tree reads and the package
# installs.
set(TVX_HELP_SOURCES "${CMAKE_SOURCE_DIR}/docs/help")
set(TVX_HELP_MANIFEST "${TVX_HELP_SOURCES}/dokumenty.txt")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${TVX_HELP_MANIFEST}")

file(STRINGS "${TVX_HELP_MANIFEST}" tvx_help_lines ENCODING UTF-8)
set(TVX_HELP_OUTPUTS "")
foreach(line IN LISTS tvx_help_lines)
  if(line MATCHES "^[ \t]*#" OR line MATCHES "^[ \t]*$")
    continue()
  endif()
  if(NOT line MATCHES "^([^:]+):")
    message(FATAL_ERROR "docs/help/dokumenty.txt: błędny wiersz: ${line}")
  endif()
  string(STRIP "${CMAKE_MATCH_1}" tvx_help_out)
  list(APPEND TVX_HELP_OUTPUTS "${TERVENIX_BUILD_RESOURCES_DIR}/${tvx_help_out}")
endforeach()
file(GLOB_RECURSE TVX_HELP_MARKDOWN CONFIGURE_DEPENDS "${TVX_HELP_SOURCES}/*.md")

# A cross build (Windows) cannot run the tool it builds: it names a Linux
# tervenix-helpdoc of the same sources instead.
set(TERVENIX_HOST_HELPDOC "" CACHE FILEPATH "tervenix-helpdoc built for the build machine (cross builds)")
if(TERVENIX_HOST_HELPDOC)
  set(tvx_helpdoc_tool "${TERVENIX_HOST_HELPDOC}")
  set(tvx_helpdoc_target "")
else()
  set(tvx_helpdoc_tool $<TARGET_FILE:tervenix-helpdoc>)
  set(tvx_helpdoc_target tervenix-helpdoc)
endif()

add_custom_command(
  OUTPUT ${TVX_HELP_OUTPUTS}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          ${tvx_helpdoc_tool} "${TVX_HELP_MANIFEST}" "${TVX_HELP_SOURCES}" "${TERVENIX_BUILD_RESOURCES_DIR}"
  DEPENDS ${tvx_helpdoc_target} "${TVX_HELP_MANIFEST}" ${TVX_HELP_MARKDOWN}
  COMMENT "Dokumenty pomocy (PDF)"
  VERBATIM)
add_custom_target(tvx_help_documents ALL DEPENDS ${TVX_HELP_OUTPUTS})
# The program, run from the build tree, copies these into the home on start.
add_dependencies(tervenix tvx_help_documents)
