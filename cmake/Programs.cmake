# The programs of the tree, one row each (<name> is <Name> in lower case):
#
#   tcm_program(<Name> LOOKUP <table>)   a database lookup program: its window unit and start-up
#                                         routine in lookup/<name>/, its content in assets/<name>/,
#                                         its records in the table <table> of its database;
#   tcm_program(<Name> VIEWER)            a book viewer in viewers/<name>/.
#
# The build reads TCM_LOOKUP_PROGRAMS and TCM_VIEWER_PROGRAMS (in this order) and writes the rows
# to <build>/programs.txt for the scripts, one a line: "<Name> lookup <table>" or "<Name> viewer".

set(TCM_LOOKUP_PROGRAMS)
set(TCM_VIEWER_PROGRAMS)
set(TCM_PROGRAM_ROWS "")
macro(tcm_program program kind)
  if("${kind}" STREQUAL "LOOKUP" AND ${ARGC} EQUAL 3)
    list(APPEND TCM_LOOKUP_PROGRAMS ${program})
    string(APPEND TCM_PROGRAM_ROWS "${program} lookup ${ARGV2}\n")
  elseif("${kind}" STREQUAL "VIEWER" AND ${ARGC} EQUAL 2)
    list(APPEND TCM_VIEWER_PROGRAMS ${program})
    string(APPEND TCM_PROGRAM_ROWS "${program} viewer\n")
  else()
    message(FATAL_ERROR "tcm_program(${program} ${ARGN}): LOOKUP <table> or VIEWER expected")
  endif()
endmacro()

tcm_program(Varnel  LOOKUP data)
tcm_program(Osmyra  LOOKUP db)
tcm_program(Trevask LOOKUP data)
tcm_program(Pelvane LOOKUP data)
tcm_program(Sarnith LOOKUP data)
tcm_program(Quenlow LOOKUP data)
tcm_program(Mirrask LOOKUP Article)
tcm_program(Tolvery LOOKUP Article)
tcm_program(Zendrel VIEWER)
tcm_program(Ilvarro VIEWER)
tcm_program(Fennoch VIEWER)

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/programs.txt CONTENT "${TCM_PROGRAM_ROWS}")
