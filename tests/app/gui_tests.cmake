# Tests of the desktop program's windows (Qt Test), run on Qt's offscreen
# platform so that they need no display.
function(orrivane_add_gui_test name)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE orrivane_gui Qt6::Test)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

orrivane_add_gui_test(main_window_tests gui/main_window_test.cpp)
orrivane_add_gui_test(night_window_opener_tests gui/night_window_opener_test.cpp)
# The "Night" item loads the night window module from where it was built.
foreach(test main_window_tests night_window_opener_tests)
  target_compile_definitions(${test} PRIVATE ORRIVANE_NIGHT_WINDOW_DIR="$<TARGET_FILE_DIR:orrivane_night_window>")
  add_dependencies(${test} orrivane_night_window)
endforeach()
orrivane_add_gui_test(find_object_window_tests gui/find_object_window_test.cpp)
target_compile_definitions(find_object_window_tests PRIVATE ORRIVANE_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
orrivane_add_gui_test(help_pages_tests gui/help_pages_test.cpp)
orrivane_add_gui_test(open_window_tests gui/open_window_test.cpp)
orrivane_add_gui_test(select_location_window_tests gui/select_location_window_test.cpp)
orrivane_add_gui_test(start_up_tests gui/start_up_test.cpp)
orrivane_add_gui_test(deferred_icon_style_tests gui/deferred_icon_style_test.cpp)
orrivane_add_gui_test(application_tests gui/application_test.cpp)
set_property(TEST application_tests APPEND PROPERTY ENVIRONMENT
  LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/gui/unwound_event.supp)
add_subdirectory(night_window)
