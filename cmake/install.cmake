# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The installed game: the binary under libexec, its content under share/quenvarix, a
# launcher on the PATH that runs it in a per-user directory, a desktop entry, icons, the
# AppStream metadata, the manual page, the copyright and the changelog. Installed under
# /usr (the Debian package), the game and its launcher go to /usr/games as Debian's games
# do; under any other prefix to bin/ and libexec/quenvarix/. Every generated file
# installed is named here, but for the music and the sound effects: tools/audio reads
# their names from audio/sound_names.h.
include(GNUInstallDirs)

set(QUENVARIX_CONTENT_DIR ${CMAKE_INSTALL_DATADIR}/quenvarix)
install(FILES ${QUENVARIX_RUN_DIR}/quenvarix.dat DESTINATION ${QUENVARIX_CONTENT_DIR})
get_property(QUENVARIX_TUNE_FILE GLOBAL PROPERTY QUENVARIX_TUNE_FILE)
install(FILES ${QUENVARIX_TUNE_FILE} DESTINATION ${QUENVARIX_CONTENT_DIR}/data)
get_property(QUENVARIX_SOUND_FILES GLOBAL PROPERTY QUENVARIX_SOUND_FILES)
install(FILES ${QUENVARIX_SOUND_FILES} DESTINATION ${QUENVARIX_CONTENT_DIR}/data/sounds)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/quenvarix.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/io.github.quenvarix.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quenvarix)

# The manual page and the changelog, compressed as Debian keeps them (no name or time in
# the gzip header, so the package is the same from one build to the next).
set(QUENVARIX_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
foreach(doc quenvarix.6 changelog)
  add_custom_command(OUTPUT ${QUENVARIX_PACKAGING_OUT}/${doc}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUENVARIX_PACKAGING_OUT}
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/packaging/${doc} > ${QUENVARIX_PACKAGING_OUT}/${doc}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/${doc}
    COMMENT "Compressing ${doc}")
endforeach()
add_custom_target(packaging_docs ALL DEPENDS ${QUENVARIX_PACKAGING_OUT}/quenvarix.6.gz
  ${QUENVARIX_PACKAGING_OUT}/changelog.gz)
# Built with the game's content, so that every build of the game can be installed.
add_dependencies(content packaging_docs)
install(FILES ${QUENVARIX_PACKAGING_OUT}/quenvarix.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${QUENVARIX_PACKAGING_OUT}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quenvarix)
foreach(size 32 64 128)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}/quenvarix.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The launcher names the game and its content by absolute path, written when installing
# so that it holds the prefix really installed to (--prefix, or CPack's); each prefix gets
# its own copy in the build tree while installing, so installs side by side never mix.
install(CODE "set(QUENVARIX_LAUNCHER_IN [[${CMAKE_SOURCE_DIR}/packaging/quenvarix.in]])
set(QUENVARIX_LAUNCHER_DIR [[${CMAKE_BINARY_DIR}/packaging]])
set(QUENVARIX_GAME_FILE [[$<TARGET_FILE:quenvarix>]])
set(QUENVARIX_BINDIR [[${CMAKE_INSTALL_BINDIR}]])
set(QUENVARIX_GAME_DIR [[${CMAKE_INSTALL_LIBEXECDIR}/quenvarix]])
set(QUENVARIX_GAME_NAME quenvarix)
set(QUENVARIX_CONTENT_DIR [[${QUENVARIX_CONTENT_DIR}]])")
install(CODE [[
# Under /usr, Debian's place for games; the game beside its launcher takes another name.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(QUENVARIX_BINDIR games)
  set(QUENVARIX_GAME_DIR games)
  set(QUENVARIX_GAME_NAME quenvarix-game)
endif()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUENVARIX_GAME_DIR}" TYPE PROGRAM
  FILES "${QUENVARIX_GAME_FILE}" RENAME "${QUENVARIX_GAME_NAME}")

# A path as one single-quoted shell word.
function(quenvarix_shell_quote out path)
  string(REPLACE "'" "'\\''" path "${path}")
  set(${out} "'${path}'" PARENT_SCOPE)
endfunction()
quenvarix_shell_quote(QUENVARIX_GAME_QUOTED "${CMAKE_INSTALL_PREFIX}/${QUENVARIX_GAME_DIR}/${QUENVARIX_GAME_NAME}")
quenvarix_shell_quote(QUENVARIX_CONTENT_QUOTED "${CMAKE_INSTALL_PREFIX}/${QUENVARIX_CONTENT_DIR}")
string(MD5 QUENVARIX_PREFIX_HASH "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(QUENVARIX_LAUNCHER "${QUENVARIX_LAUNCHER_DIR}/${QUENVARIX_PREFIX_HASH}/quenvarix")
configure_file("${QUENVARIX_LAUNCHER_IN}" "${QUENVARIX_LAUNCHER}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUENVARIX_BINDIR}" TYPE PROGRAM
  FILES "${QUENVARIX_LAUNCHER}")
file(REMOVE_RECURSE "${QUENVARIX_LAUNCHER_DIR}/${QUENVARIX_PREFIX_HASH}")
]])

# A Debian package: cpack -G DEB --config BUILD/CPackConfig.cmake
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenvarix)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Quenvarix developers")
set(CPACK_PACKAGE_CONTACT "Quenvarix developers <quenvarix@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player brick-breaking arcade game")
set(CPACK_PACKAGE_DESCRIPTION "Steer the paddle with the mouse, keep the balls in play and
clear 25 levels of bricks; after the last level the game starts again, faster.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/quenvarix/quenvarix)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl1.2debian (>= 1.2.15), libsdl-mixer1.2 (>= 1.2.12), libc6, libstdc++6")
include(CPack)
