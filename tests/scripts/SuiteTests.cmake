# Read by ctest (a TEST_INCLUDE_FILES script, see tests/CMakeLists.txt): one
# test per suite of a test program, run as one process on an X display of its
# own. A test that needs a fresh process (a death test, a start-up test) goes
# into a suite of its own. Set before including: LVX_SUITE_PROGRAM,
# LVX_SUITE_NAME, LVX_SUITE_DISPLAY (the display wrapper) and LVX_SUITE_LIST
# (where the suite names are kept between runs).
if(NOT EXISTS "${LVX_SUITE_PROGRAM}")
  add_test("${LVX_SUITE_NAME}_NOT_BUILT" "${LVX_SUITE_PROGRAM}")
  return()
endif()
if(NOT EXISTS "${LVX_SUITE_LIST}" OR "${LVX_SUITE_PROGRAM}" IS_NEWER_THAN "${LVX_SUITE_LIST}")
  execute_process(COMMAND "${LVX_SUITE_DISPLAY}" "${LVX_SUITE_PROGRAM}" --gtest_list_tests
                  OUTPUT_VARIABLE listed RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    # The program itself then runs as the one test, so its failure shows.
    message(WARNING "${LVX_SUITE_PROGRAM} could not list its tests: ${errors}")
    add_test("${LVX_SUITE_NAME}" "${LVX_SUITE_DISPLAY}" "${LVX_SUITE_PROGRAM}")
    return()
  endif()
  # Suites are the lines that start at the margin: "Suite." or
  # "Instance/Suite.  # TypeParam = ...".
  string(REGEX MATCHALL "(^|\n)[^ \n][^.\n]*\\." suites "${listed}")
  list(TRANSFORM suites REPLACE "^\n" "")
  list(TRANSFORM suites REPLACE "\\.$" "")
  file(WRITE "${LVX_SUITE_LIST}" "${suites}")
endif()
file(READ "${LVX_SUITE_LIST}" suites)
foreach(suite IN LISTS suites)
  set(name "${LVX_SUITE_NAME}.${suite}")
  add_test("${name}" "${LVX_SUITE_DISPLAY}" "${LVX_SUITE_PROGRAM}" "--gtest_filter=${suite}.*"
           "--gtest_brief=1")
  set_tests_properties("${name}" PROPERTIES ENVIRONMENT "LVX_TEST=1")
endforeach()
