# The Windows build (tools/package-windows.sh cross-compiles it with MinGW-w64):
# the program is a windowed application (no console beside it) and carries its
# icon, which Windows shows for the file and Qt for the windows.
set_target_properties(tervenix PROPERTIES WIN32_EXECUTABLE ON)

find_program(TERVENIX_ICOTOOL icotool)
if(TERVENIX_ICOTOOL)
  set(tvx_icon_sizes 16 24 32 48 64 128 256)
  set(tvx_icon_pngs "")
  foreach(size IN LISTS tvx_icon_sizes)
    list(APPEND tvx_icon_pngs "${CMAKE_SOURCE_DIR}/packaging/icons/tervenix-${size}.png")
  endforeach()
  set(tvx_icon "${CMAKE_BINARY_DIR}/generated/tervenix.ico")
  add_custom_command(
    OUTPUT "${tvx_icon}"
    COMMAND "${TERVENIX_ICOTOOL}" -c -o "${tvx_icon}" ${tvx_icon_pngs}
    DEPENDS ${tvx_icon_pngs}
    COMMENT "Ikona programu (.ico)"
    VERBATIM)
  # The program's target lives in another folder, which a custom command's
  # output does not reach: a target of its own makes the icon first.
  add_custom_target(tervenix_icon DEPENDS "${tvx_icon}")
  add_dependencies(tervenix tervenix_icon)
  # IDI_ICON1 is the name Qt looks for as the windows' default icon.
  file(WRITE "${CMAKE_BINARY_DIR}/generated/tervenix.rc" "IDI_ICON1 ICON \"${tvx_icon}\"\n")
  target_sources(tervenix PRIVATE "${CMAKE_BINARY_DIR}/generated/tervenix.rc")
else()
  message(STATUS "icotool not found: tervenix.exe is built without its icon")
endif()
