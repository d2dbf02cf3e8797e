# Writes one ctest entry per gtest suite of a test executable, named <PREFIX>.<suite>, so that
# ctest runs the suites side by side and `ctest -R` finds one. Each entry runs its suite twice in
# one process (--gtest_repeat=2), so a test that leans on state an earlier test left behind fails.
# Tests that match EXCLUDE (a gtest filter) run in entries of their own and are left out here.
# Run after each build of the executable, as:
#   cmake -DTEST_EXECUTABLE=<file> -DPREFIX=<name> -DEXCLUDE=<filter> -DWORKING_DIRECTORY=<dir>
#         -DTIMEOUT=<seconds> -DOUTPUT=<ctest file> -P gtest_suites.cmake

execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests "--gtest_filter=*-${EXCLUDE}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}")
endif()

# The listing names each suite on a line of its own ("Suite." or "Instance/Suite.  # TypeParam =
# ..."), followed by its tests, indented.
string(REPLACE "\n" ";" lines "${listing}")
set(entries "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND entries
           "add_test([==[${PREFIX}.${suite}]==] [==[${TEST_EXECUTABLE}]==] --gtest_repeat=2 "
           "[==[--gtest_filter=${suite}.*-${EXCLUDE}]==])\n"
           "set_tests_properties([==[${PREFIX}.${suite}]==] PROPERTIES TIMEOUT ${TIMEOUT} "
           "WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${entries}")
