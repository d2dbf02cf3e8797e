# Writes one ctest entry per gtest suite of a test executable, named <PREFIX>.<suite>, so that
# ctest runs the suites side by side and `ctest -R` finds one. Each entry runs its suite twice in
# one process (--gtest_repeat=2), so a test that leans on state an earlier test left behind fails.
# Tests that match EXCLUDE (a gtest filter) run in entries of their own and are left out here.
# SHARDS (optional) names suites to split, as <PREFIX>.<suite>=<count> separated by commas: such a
# suite runs in <count> entries <PREFIX>.<suite>.<k> (k from 1), its tests dealt to them in turn,
# each entry naming its tests in its filter, so that ctest spreads a long suite over its jobs.
# Run after each build of the executable, as:
#   cmake -DTEST_EXECUTABLE=<file> -DPREFIX=<name> -DEXCLUDE=<filter> -DWORKING_DIRECTORY=<dir>
#         -DTIMEOUT=<seconds> [-DSHARDS=<list>] -DOUTPUT=<ctest file> -P gtest_suites.cmake

execute_process(COMMAND ${TEST_EXECUTABLE} --gtest_list_tests "--gtest_filter=*-${EXCLUDE}"
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${status}):\n${listing}")
endif()

# The shard count of each split suite of this executable: shards_<suite>.
string(REPLACE "," ";" shard_list "${SHARDS}")
foreach(shard IN LISTS shard_list)
  if(NOT shard MATCHES "^([^=]+)=([1-9][0-9]*)$")
    message(FATAL_ERROR "SHARDS: '${shard}' is not <entry>=<count>")
  endif()
  set(split "${CMAKE_MATCH_1}")
  set(shards_${split} ${CMAKE_MATCH_2})
  if(split MATCHES "^${PREFIX}\\.")
    list(APPEND own_shards "${split}")
  endif()
endforeach()

# One entry running `filter` under `name`.
function(append_entry name filter)
  set(entry
      "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] --gtest_repeat=2 "
      "[==[--gtest_filter=${filter}-${EXCLUDE}]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TIMEOUT} "
      "WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==])\n")
  string(APPEND entries ${entry})
  set(entries "${entries}" PARENT_SCOPE)
endfunction()

# The entries of the suite read last: one for the whole suite, or its shards with their tests.
function(append_suite_entries)
  if(NOT suite)
    return()
  endif()
  set(name "${PREFIX}.${suite}")
  if(NOT shards_${name})
    append_entry("${name}" "${suite}.*")
  else()
    list(REMOVE_ITEM own_shards "${name}")
    set(own_shards "${own_shards}" PARENT_SCOPE)
    set(count ${shards_${name}})
    list(LENGTH tests total)
    foreach(k RANGE 1 ${count})
      set(filter "")
      math(EXPR first "${k} - 1")
      if(first LESS total)
        foreach(index RANGE ${first} ${total} ${count})
          if(index LESS total)
            list(GET tests ${index} test)
            list(APPEND filter "${suite}.${test}")
          endif()
        endforeach()
      endif()
      if(filter)
        string(REPLACE ";" ":" filter "${filter}")
        append_entry("${name}.${k}" "${filter}")
      endif()
    endforeach()
  endif()
  set(entries "${entries}" PARENT_SCOPE)
endfunction()

# The listing names each suite on a line of its own ("Suite." or "Instance/Suite.  # TypeParam =
# ..."), followed by its tests, indented ("  Test" or "  Test/0  # GetParam() = ...").
string(REPLACE "\n" ";" lines "${listing}")
set(entries "")
set(suite "")
set(tests "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.")
    append_suite_entries()
    set(suite "${CMAKE_MATCH_1}")
    set(tests "")
  elseif(line MATCHES "^  ([^ #]+)")
    list(APPEND tests "${CMAKE_MATCH_1}")
  endif()
endforeach()
append_suite_entries()
# A split suite renamed or gone would quietly run whole again.
if(own_shards)
  message(FATAL_ERROR "SHARDS names suites ${TEST_EXECUTABLE} does not have: ${own_shards}")
endif()
file(WRITE ${OUTPUT} "${entries}")
