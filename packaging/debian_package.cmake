# SPDX-License-Identifier: GPL-3.0-or-later
# CPack settings of the Debian package; `cpack -G DEB` in the build folder
# packs whatever the install rules put in place, under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME wirecalc)
set(CPACK_PACKAGE_VENDOR ${WIRECALC_PUBLISHER})
set(CPACK_PACKAGE_CONTACT ${WIRECALC_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${WIRECALC_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "calculator of the resistance and voltage drop of a supply line")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "From the wire length, supply voltage, load current, conductor cross-section\n\
(area or diameter), material (copper or aluminium) and number of conductors,\n\
wirecalc computes the resistance of the line, the voltage drop along it and\n\
the voltage left at the load. The window's captions are in Russian.\n\
wirecalc-cli computes the same from options or from CSV in batch, and sizes\n\
cables. wirecalc-sizing sizes the cable of a circuit or of a whole cable\n\
schedule in a window, shows every criterion and saves a report as PDF.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${WIRECALC_HOMEPAGE})
# The window's faces are files that the program opens by path (ui/app,
# ui/window); the Qt and C++ library dependencies are read from the binaries.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# Every time stamp in the package is the release's and its folders' modes
# are the same whatever the umask, so that the same build packs to the same
# bytes whenever and by whomever it is packed.
configure_file(release_time.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/release_time.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/release_time.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/open_folders.cmake)
include(CPack)
