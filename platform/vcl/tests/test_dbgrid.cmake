# Tests of the data grid and of the database components in definitions; included by this
# folder's CMakeLists.txt. They read a small Jet file that jetwrite makes from
# test_dbgrid_records.json.
set(TCM_GRID_TEST_MDB ${CMAKE_CURRENT_BINARY_DIR}/test_dbgrid_records.mdb)
tcm_jet_database(${CMAKE_CURRENT_LIST_DIR}/test_dbgrid_records.json ${TCM_GRID_TEST_MDB})
add_custom_target(test_dbgrid_records DEPENDS ${TCM_GRID_TEST_MDB})

add_executable(test_dbgrid ${CMAKE_CURRENT_LIST_DIR}/test_dbgrid.cpp)
target_link_libraries(test_dbgrid PRIVATE vcl Qt6::Test GTest::gtest GTest::gtest_main)
target_compile_definitions(test_dbgrid PRIVATE TCM_TEST_GRID_MDB="${TCM_GRID_TEST_MDB}")
add_dependencies(test_dbgrid test_dbgrid_records)
set_target_properties(test_dbgrid PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TCM_TEST_BIN_DIR}/vcl)
gtest_discover_tests(test_dbgrid PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 30)
