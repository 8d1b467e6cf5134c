# Tests of the web view; included by this folder's CMakeLists.txt.
add_executable(test_webbrowser ${CMAKE_CURRENT_LIST_DIR}/test_webbrowser.cpp)
target_link_libraries(test_webbrowser PRIVATE vcl Qt6::Test GTest::gtest GTest::gtest_main)
set_target_properties(test_webbrowser PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TCM_TEST_BIN_DIR}/vcl)
gtest_discover_tests(test_webbrowser PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" DISCOVERY_TIMEOUT 30)
