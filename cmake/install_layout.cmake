# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# Where an installation keeps the programs and the player's manual: wanted by the install rules
# and by the installer, which reads the manual from there. Included before the layers.

include(GNUInstallDirs)
# Debian keeps a package's documents under the package's own name, in lower case.
if(CMAKE_INSTALL_DOCDIR STREQUAL "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
  set(CMAKE_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tibbon)
  set(CMAKE_INSTALL_FULL_DOCDIR ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DOCDIR})
endif()
# Games' programs have a directory of their own on Debian, on every user's path.
set(TIBBON_INSTALL_GAMESDIR games CACHE STRING "Programs directory of an installation, under the prefix")

set(programs_dir ${TIBBON_INSTALL_GAMESDIR})
if(NOT IS_ABSOLUTE ${programs_dir})
  set(programs_dir ${CMAKE_INSTALL_PREFIX}/${programs_dir})
endif()
file(RELATIVE_PATH TIBBON_MANUAL_FROM_PROGRAMS ${programs_dir} ${CMAKE_INSTALL_FULL_DOCDIR})
unset(programs_dir)
