# Installs the npm package mdb-reader into DIR once (kept between test runs).
if(EXISTS ${DIR}/node_modules/mdb-reader/package.json)
  return()
endif()
file(MAKE_DIRECTORY ${DIR})
# A registry that does not answer at once gets two more tries.
foreach(attempt 1 2 3)
  execute_process(COMMAND ${NPM} install --no-audit --no-fund --prefix ${DIR} mdb-reader@3.2.0
                  RESULT_VARIABLE rc OUTPUT_QUIET)
  if(rc EQUAL 0)
    break()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 5)
endforeach()
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "npm install mdb-reader failed (${rc})")
endif()
