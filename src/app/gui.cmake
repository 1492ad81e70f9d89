# The desktop program orrivane (Qt 6 Widgets): its windows and its start-up
# in the library orrivane_gui, which the program and the window tests link,
# and main.cpp.

# The forms' faces, colours and message box, shared with the night window.
add_library(orrivane_form_style STATIC form_style.cpp)
target_include_directories(orrivane_form_style PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(orrivane_form_style PUBLIC Qt6::Widgets)

add_library(orrivane_gui STATIC
  application.cpp
  deferred_icon_style.cpp
  font_config_loading.cpp
  help_pages.cpp
  about_window.cpp
  find_object_window.cpp
  main_window.cpp
  night_window_opener.cpp
  open_window.cpp
  select_location_window.cpp
  start_up.cpp
)
target_include_directories(orrivane_gui PUBLIC ${PROJECT_SOURCE_DIR}/src)
set_target_properties(orrivane_gui PROPERTIES AUTOMOC ON)
find_package(Threads REQUIRED)
find_package(Fontconfig REQUIRED)
target_link_libraries(orrivane_gui PUBLIC orrivane_core orrivane_catalogue orrivane_install_layout orrivane_form_style Qt6::Widgets Threads::Threads Fontconfig::Fontconfig)
qt_add_resources(orrivane_gui orrivane_icons
  PREFIX /orrivane
  BASE resources
  FILES resources/orrivane.png
)

add_executable(orrivane main.cpp)
target_link_libraries(orrivane PRIVATE orrivane_gui)

# The night window, loaded by the program on first use, never linked to it.
add_subdirectory(night_window)
add_dependencies(orrivane orrivane_night_window)
