# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# The installed game: the binary under libexec, its content under share/quenvarix, a
# launcher on the PATH that runs it in a per-user directory, a desktop entry, icons, the
# AppStream metadata, the manual page, the README, the copyright and the changelog.
# Installed under /usr (the Debian package), the launcher goes to /usr/games and the game
# to /usr/lib/games/quenvarix as Debian's games do; under any other prefix to bin/ and
# libexec/quenvarix/. Only the launcher is on the PATH: the game alone would not find its
# content. Every generated file installed is named here, but for the music and the sound
# effects: tools/audio reads their names from audio/sound_names.h.
include(GNUInstallDirs)
# Every directory made by an install 0755, whatever the umask.
set(QUENVARIX_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
  GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${QUENVARIX_DIRECTORY_PERMISSIONS})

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
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${CMAKE_SOURCE_DIR}/README.md
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quenvarix)

# The manual page and the changelog, compressed as Debian keeps them (no name or time in
# the gzip header, so the package is the same from one build to the next).
set(QUENVARIX_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
foreach(doc packaging/quenvarix.6 debian/changelog)
  get_filename_component(name ${doc} NAME)
  add_custom_command(OUTPUT ${QUENVARIX_PACKAGING_OUT}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUENVARIX_PACKAGING_OUT}
    COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/${doc} > ${QUENVARIX_PACKAGING_OUT}/${name}.gz
    DEPENDS ${CMAKE_SOURCE_DIR}/${doc}
    COMMENT "Compressing ${name}")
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
set(QUENVARIX_CONTENT_DIR [[${QUENVARIX_CONTENT_DIR}]])
set(QUENVARIX_STRIP [[${CMAKE_STRIP}]])")
install(CODE [[
# Under /usr, Debian's places for games: the launcher in /usr/games, the game in
# /usr/lib/games/quenvarix.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  set(QUENVARIX_BINDIR games)
  set(QUENVARIX_GAME_DIR lib/games/quenvarix)
endif()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${QUENVARIX_GAME_DIR}" TYPE PROGRAM
  FILES "${QUENVARIX_GAME_FILE}" RENAME "${QUENVARIX_GAME_NAME}")
# Stripped as dh_strip strips a program, when asked (cmake --install --strip, or CPack).
if(CMAKE_INSTALL_DO_STRIP AND QUENVARIX_STRIP)
  execute_process(COMMAND "${QUENVARIX_STRIP}" --remove-section=.comment --remove-section=.note
    "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QUENVARIX_GAME_DIR}/${QUENVARIX_GAME_NAME}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "could not strip the game")
  endif()
endif()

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

# The quick Debian package (cmake -DQUENVARIX_DPKG_BUILDFLAGS=ON, then the deb target)
# holds what dpkg-buildpackage's holds: the binary stripped, the dependencies that
# dpkg-shlibdeps finds, every directory 0755 whatever the umask, and the time stamps of
# SOURCE_DATE_EPOCH, by default the time of the last commit, so that two builds of one
# commit give the same file.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quenvarix)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "Quenvarix developers")
set(CPACK_PACKAGE_CONTACT "Quenvarix developers <developers@quenvarix.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player brick-breaking arcade game")
# The description of debian/control, its paragraphs and line breaks as they are there.
file(READ ${CMAKE_SOURCE_DIR}/debian/control QUENVARIX_CONTROL)
string(REGEX REPLACE ".*\nDescription: [^\n]*\n" "" QUENVARIX_CONTROL "${QUENVARIX_CONTROL}")
string(REGEX REPLACE "\n$" "" QUENVARIX_CONTROL "${QUENVARIX_CONTROL}")
string(REGEX REPLACE "(^|\n) \\.?" "\\1" QUENVARIX_CONTROL "${QUENVARIX_CONTROL}")
set(CPACK_PACKAGE_DESCRIPTION "${QUENVARIX_CONTROL}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/quenvarix/quenvarix)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Compressed as dpkg-deb compresses.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${QUENVARIX_DIRECTORY_PERMISSIONS})
# Read by cpack when it packages: the time stamp, unless the caller gives one.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/cmake/cpack_options.cmake)
set(CPACK_QUENVARIX_SOURCE_DIR ${CMAKE_SOURCE_DIR})
include(CPack)
# CPack writes the package's members with the modes the umask gives; dpkg-deb's are 0644
# whatever it is. The deb target packages under umask 022, so that every build is the same.
add_custom_target(deb COMMAND umask 022 && ${CMAKE_CPACK_COMMAND} -G DEB --config
  ${CMAKE_BINARY_DIR}/CPackConfig.cmake WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Packaging the game for Debian")
add_dependencies(deb quenvarix content)
