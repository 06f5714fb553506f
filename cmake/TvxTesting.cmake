# tvx_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [GUI])
# One test executable, registered with CTest through GoogleTest discovery.
# Every test runs headless and in a fresh temporary home made by the fixtures.
find_package(GTest REQUIRED)
include(GoogleTest)

function(tvx_add_test name)
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} tvx_test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  # (A list of several variables does not survive the discovery's properties;
  # the tests' main, tests/support/TestMain.cpp, sets TERVENIX_RESOURCES.)
endfunction()
