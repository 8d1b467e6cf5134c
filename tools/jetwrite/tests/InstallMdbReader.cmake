# Installs the npm package mdb-reader into DIR once (kept between test runs).
if(EXISTS ${DIR}/node_modules/mdb-reader/package.json)
  return()
endif()
file(MAKE_DIRECTORY ${DIR})
execute_process(COMMAND ${NPM} install --no-audit --no-fund --prefix ${DIR} mdb-reader@3.2.0
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "npm install mdb-reader failed (${rc})")
endif()
