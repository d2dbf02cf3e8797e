# Formats every C++ source under src/, tests/, bench/ and fuzz/ with the repository's
# .clang-format, or with CHECK=ON fails, naming each file that differs from its formatted self.
# Run as: cmake -DSOURCE_DIR=<repository root> -DCLANG_FORMAT=<program> [-DCHECK=ON]
#         -P format_sources.cmake

set(sources)
foreach(top src tests bench fuzz)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${top}/*.cpp ${SOURCE_DIR}/${top}/*.hpp)
  list(APPEND sources ${found})
endforeach()
list(SORT sources)

if(NOT CHECK)
  execute_process(COMMAND ${CLANG_FORMAT} -i ${sources} WORKING_DIRECTORY ${SOURCE_DIR}
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${CLANG_FORMAT} failed")
  endif()
  return()
endif()

# One run for all files; each difference is reported as "<file>:<line>:<column>: error: ...".
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${sources} WORKING_DIRECTORY ${SOURCE_DIR}
                RESULT_VARIABLE status ERROR_VARIABLE report)
list(LENGTH sources total)
if(status EQUAL 0)
  message(STATUS "all ${total} files are formatted")
  return()
endif()
string(REGEX MATCHALL "[^\n]+:[0-9]+:[0-9]+: error:" differences "${report}")
list(TRANSFORM differences REPLACE ":[0-9]+:[0-9]+: error:$" "")
list(REMOVE_DUPLICATES differences)
if(NOT differences)
  message(FATAL_ERROR "${CLANG_FORMAT} failed:\n${report}")
endif()
foreach(file ${differences})
  file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
  message(NOTICE "${shown}: not formatted")
endforeach()
list(LENGTH differences unformatted)
message(FATAL_ERROR "${unformatted} of ${total} files are not formatted; `make format` formats them")
