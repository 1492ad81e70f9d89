# The desktop program orrivane (Qt 6 Widgets): its windows and its start-up
# in the library orrivane_gui, which the program and the window tests link,
# and main.cpp.
add_library(orrivane_gui STATIC
  application.cpp
  deferred_icon_style.cpp
  font_config_loading.cpp
  form_style.cpp
  help_pages.cpp
  about_window.cpp
  main_window.cpp
  open_window.cpp
  select_location_window.cpp
  start_up.cpp
)
target_include_directories(orrivane_gui PUBLIC ${PROJECT_SOURCE_DIR}/src)
set_target_properties(orrivane_gui PROPERTIES AUTOMOC ON)
find_package(Threads REQUIRED)
find_package(Fontconfig REQUIRED)
target_link_libraries(orrivane_gui PUBLIC orrivane_core Qt6::Widgets Threads::Threads Fontconfig::Fontconfig)
qt_add_resources(orrivane_gui orrivane_icons
  PREFIX /orrivane
  BASE resources
  FILES resources/orrivane.png
)

add_executable(orrivane main.cpp)
target_link_libraries(orrivane PRIVATE orrivane_gui)
