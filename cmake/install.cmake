# The installed game: the binary under libexec, its content under share/quenvarix, a
# launcher on the PATH that runs it in a per-user directory, a desktop entry and icons.
# Every generated file installed is named here, but for the music and the sound effects:
# tools/audio reads their names from audio/sound_names.h.
include(GNUInstallDirs)

install(TARGETS quenvarix DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/quenvarix)

set(QUENVARIX_CONTENT_DIR ${CMAKE_INSTALL_DATADIR}/quenvarix)
install(FILES ${QUENVARIX_RUN_DIR}/quenvarix.dat DESTINATION ${QUENVARIX_CONTENT_DIR})
get_property(QUENVARIX_TUNE_FILE GLOBAL PROPERTY QUENVARIX_TUNE_FILE)
install(FILES ${QUENVARIX_TUNE_FILE} DESTINATION ${QUENVARIX_CONTENT_DIR}/data)
get_property(QUENVARIX_SOUND_FILES GLOBAL PROPERTY QUENVARIX_SOUND_FILES)
install(FILES ${QUENVARIX_SOUND_FILES} DESTINATION ${QUENVARIX_CONTENT_DIR}/data/sounds)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/quenvarix.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size 32 64 128)
  install(FILES ${CMAKE_BINARY_DIR}/icons/${size}/quenvarix.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The launcher names the game and its content by absolute path, written when installing
# so that it holds the prefix really installed to (--prefix, or CPack's); each prefix gets
# its own copy in the build tree while installing, so installs side by side never mix.
install(CODE "set(QUENVARIX_LAUNCHER_IN [[${CMAKE_SOURCE_DIR}/packaging/quenvarix.in]])
set(QUENVARIX_LAUNCHER_DIR [[${CMAKE_BINARY_DIR}/packaging]])
set(QUENVARIX_BINDIR [[${CMAKE_INSTALL_BINDIR}]])
set(QUENVARIX_GAME_DIR [[${CMAKE_INSTALL_LIBEXECDIR}/quenvarix]])
set(QUENVARIX_CONTENT_DIR [[${QUENVARIX_CONTENT_DIR}]])")
install(CODE [[
# A path as one single-quoted shell word.
function(quenvarix_shell_quote out path)
  string(REPLACE "'" "'\\''" path "${path}")
  set(${out} "'${path}'" PARENT_SCOPE)
endfunction()
quenvarix_shell_quote(QUENVARIX_GAME_QUOTED "${CMAKE_INSTALL_PREFIX}/${QUENVARIX_GAME_DIR}/quenvarix")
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
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "libsdl1.2debian (>= 1.2.15), libsdl-mixer1.2 (>= 1.2.12), libc6, libstdc++6")
include(CPack)
