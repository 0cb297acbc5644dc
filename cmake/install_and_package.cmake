# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tibbon developers
# What `cmake --install` puts where, and the Debian package that CPack makes of it:
# the two programs, the player's manual, the desktop entry, the icons, the AppStream metainfo and
# the manual pages. Included at the end of the top-level CMakeLists.txt.

# The directories themselves come from cmake/install_layout.cmake.

set(tibbon_desktop_dir ${CMAKE_SOURCE_DIR}/resources/desktop)
set(tibbon_app_id io.tibbon.Tibbon)

if(TARGET tibbon)
  install(TARGETS tibbon RUNTIME DESTINATION ${TIBBON_INSTALL_GAMESDIR})
endif()
if(TIBBON_INSTALL_INSTALLER)
  install(TARGETS tibbon-install RUNTIME DESTINATION ${TIBBON_INSTALL_GAMESDIR})
endif()
# A stripped install (the package's) also drops the compilers' version notes, as Debian's own
# stripping does.
if(CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(program tibbon tibbon-install)
        set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${TIBBON_INSTALL_GAMESDIR}/\${program}\")
        if(EXISTS \"\${file}\")
          execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"\${file}\" COMMAND_ERROR_IS_FATAL ANY)
        endif()
      endforeach()
    endif()")
endif()
install(FILES ${CMAKE_SOURCE_DIR}/resources/README.DOC DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Debian's machine-readable copyright file and the changelog kept in resources/package/, compressed
# as Debian keeps it (-n: the same bytes at every build).
set(tibbon_package_dir ${CMAKE_SOURCE_DIR}/resources/package)
set(tibbon_changelog ${CMAKE_BINARY_DIR}/package/changelog.gz)
add_custom_command(OUTPUT ${tibbon_changelog}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/package
  COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${tibbon_package_dir}/changelog ${tibbon_changelog}
  DEPENDS ${tibbon_package_dir}/changelog
  VERBATIM)
add_custom_target(tibbon_changelog ALL DEPENDS ${tibbon_changelog})
install(FILES ${tibbon_package_dir}/copyright ${tibbon_changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${tibbon_desktop_dir}/${tibbon_app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${tibbon_desktop_dir}/${tibbon_app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The replay file's type, so that a file manager opens a replay with the game.
install(FILES ${tibbon_desktop_dir}/${tibbon_app_id}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${tibbon_app_id}.xml)

# The icon: the scalable one as committed (tools/make_icon.cpp writes it from the planet shape),
# and the fixed sizes that desktops without an SVG loader need, rendered from it.
set(tibbon_icon_svg ${tibbon_desktop_dir}/${tibbon_app_id}.svg)
install(FILES ${tibbon_icon_svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(tibbon_icon_pngs "")
  foreach(size 16 24 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${tibbon_app_id}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${tibbon_icon_svg}
      DEPENDS ${tibbon_icon_svg}
      COMMENT "Rendering the ${size} x ${size} icon"
      VERBATIM)
    list(APPEND tibbon_icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(tibbon_icons ALL DEPENDS ${tibbon_icon_pngs})
else()
  message(WARNING "rsvg-convert (Debian package librsvg2-bin) not found: only the scalable icon is installed")
endif()

# Manual pages, compressed as Debian keeps them (-n: the same bytes at every build).
set(tibbon_pages tibbon.6)
if(TIBBON_INSTALL_INSTALLER)
  list(APPEND tibbon_pages tibbon-install.6)
endif()
foreach(page ${tibbon_pages})
  set(compressed ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND sh -c "gzip -9nc \"$0\" > \"$1\"" ${CMAKE_SOURCE_DIR}/resources/man/${page} ${compressed}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/man/${page}
    VERBATIM)
  list(APPEND tibbon_man_pages ${compressed})
endforeach()
add_custom_target(tibbon_man_pages ALL DEPENDS ${tibbon_man_pages})
install(FILES ${tibbon_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# ---- the Debian package: cpack -G DEB ----------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tibbon)
set(CPACK_PACKAGE_VERSION ${TIBBON_RELEASE})
set(CPACK_PACKAGE_VENDOR "The Tibbon developers")
set(CPACK_PACKAGE_CONTACT "The Tibbon developers <developers@tibbon.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vector arcade game: defend the planet ZAVO against robot ships")
# The long description in lines of Debian's usual width.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "The planet ZAVO, home of the cat-people called Tibbons, sits in the middle"
  "of the playfield inside its shield. Waves of robot ships, missiles and"
  "asteroids come in from every side; point with the mouse and click to set"
  "off blasts that wear them down. Fifty waves, restart codes, high scores, a"
  "title screen, an introduction story, sound effects and online help.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://tibbon.io/")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The run-time libraries are found in the binaries, with the versions they need; SDL2, which the
# game loads only when it opens the sound output, is named here with the version it asks for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-2.0-0 (>= 2.0.12)")
# Without it Qt shows the game through XWayland on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
