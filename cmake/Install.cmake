# Installation and the Debian package.
#   cmake --install build --prefix DIR   installs into DIR
#   (cd build && cpack)                  makes orrivane_<version>_<arch>.deb
# orrivane-calc finds the shipped boundary file, the constellation names and
# the sample location file in ../share/orrivane beside its bin folder, so the
# two folders keep these relative places (the GNUInstallDirs defaults bin and
# share).

install(TARGETS orrivane-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/Constell.dat data/constellation-names.txt data/location.dat DESTINATION ${CMAKE_INSTALL_DATADIR}/orrivane)
install(FILES packaging/orrivane-calc.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licences: the code's, and the catalogue data's built into the programs.
install(FILES packaging/copyright LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orrivane)

# The desktop program with its launcher, menu entry and icon.
if(TARGET orrivane)
  install(TARGETS orrivane RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(PROGRAMS packaging/orrivane-launch DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES packaging/orrivane.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES src/app/resources/orrivane.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
  # The modules loaded on first use: the night window by the program, the
  # chart writer by orrivane-calc's --chart; both look in lib/orrivane
  # beside their bin folder.
  install(TARGETS orrivane_night_window orrivane_chart_writer LIBRARY DESTINATION lib/orrivane)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orrivane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orrivane")
# The code is GPL-3.0-or-later (Qt Charts, which it links, is GPL-3.0-only in
# Qt 6); the catalogue's deep-sky table is CC-BY-SA-4.0 (packaging/copyright).
set(ORRIVANE_LICENSE "GPL-3.0-or-later")
set(CPACK_PACKAGE_CONTACT "Orrivane maintainers <maintainers@orrivane.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop calculator for observational astronomers")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Orrivane turns a site, a local date and time and a target's coordinates into the precessed "
  "coordinates, Julian Date, heliocentric correction, local sidereal time, azimuth, zenith angle, "
  "air mass, hour angle, constellation, galactic coordinates, the sun's place and the local times "
  "of dusk and dawn.  orrivane-calc runs the same calculation from the command line.  "
  "License: ${ORRIVANE_LICENSE}.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Run-time dependencies (libc, libstdc++, the Qt 6 libraries) from the
# executables' own linkage, as dpkg-shlibdeps finds them, and the zone files
# and their list of names that the night planner reads.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS tzdata)
include(CPack)
