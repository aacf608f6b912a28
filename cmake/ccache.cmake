# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 the Quenvarix developers
# Compiles through ccache where it is installed, so that a new build of the same sources
# (a second run of the test command, a fresh clone on the same machine) only compiles
# what changed. A launcher given on the command line is kept.
find_program(QUENVARIX_CCACHE ccache)
if(QUENVARIX_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${QUENVARIX_CCACHE})
endif()
