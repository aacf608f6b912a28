# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Takes the flags a Debian package build compiles and links with: dpkg-buildflags with
# hardening=+all, asked in the source folder so that its -ffile-prefix-map names it, and
# the build type None so that CMake adds no flags of its own. CPPFLAGS go with CXXFLAGS, as
# debhelper passes them to CMake.
find_program(QUENVARIX_DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags REQUIRED)
function(quenvarix_dpkg_buildflag out name)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
      ${QUENVARIX_DPKG_BUILDFLAGS_PROGRAM} --get ${name}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildflags --get ${name} failed")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
quenvarix_dpkg_buildflag(QUENVARIX_DEB_CXXFLAGS CXXFLAGS)
quenvarix_dpkg_buildflag(QUENVARIX_DEB_CPPFLAGS CPPFLAGS)
quenvarix_dpkg_buildflag(QUENVARIX_DEB_LDFLAGS LDFLAGS)
set(CMAKE_BUILD_TYPE None CACHE STRING "Build type" FORCE)
set(CMAKE_CXX_FLAGS "${QUENVARIX_DEB_CXXFLAGS} ${QUENVARIX_DEB_CPPFLAGS}" CACHE STRING
  "Debian's CXXFLAGS and CPPFLAGS" FORCE)
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS "${QUENVARIX_DEB_LDFLAGS}" CACHE STRING "Debian's LDFLAGS" FORCE)
endforeach()
message(STATUS "Debian's flags: ${CMAKE_CXX_FLAGS} | ${QUENVARIX_DEB_LDFLAGS}")
