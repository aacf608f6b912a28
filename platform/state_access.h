// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 the Quenvarix developers
// How a header declares one of the program's globals. Each is defined in namespace
// writable and named, in every file that includes its header, by its plain name.
//
// The build compiles every render/ file with QUENVARIX_DRAWING and every shell/ file with
// QUENVARIX_LOOPS defined. There the plain name of a game global (QUENVARIX_GAME_GLOBAL) is
// a const reference to it, so an assignment, an increment, a std::swap or a non-const
// handle is a compile error; the drawing (QUENVARIX_DRAWING) sees the globals it shows but
// does not own (the settings, the high scores, the mouse: QUENVARIX_SHOWN_GLOBAL) the same
// way, and the game's headers declare none of its steps there.
//
// The reference is to the object itself, which is not const: the compiler still reloads it
// after every call (an object declared const could be taken to stay as it was).
#pragma once

#include <type_traits>

#define QUENVARIX_WRITABLE_GLOBAL(type, name)                                                      \
    namespace writable {                                                                           \
    extern std::type_identity_t<type> name;                                                        \
    }                                                                                              \
    using writable::name

#define QUENVARIX_READ_ONLY_GLOBAL(type, name)                                                     \
    namespace writable {                                                                           \
    extern std::type_identity_t<type> name;                                                        \
    }                                                                                              \
    inline constexpr const std::type_identity_t<type>& name = writable::name

#if defined(QUENVARIX_DRAWING) || defined(QUENVARIX_LOOPS)
#define QUENVARIX_GAME_GLOBAL(type, name) QUENVARIX_READ_ONLY_GLOBAL(type, name)
#else
#define QUENVARIX_GAME_GLOBAL(type, name) QUENVARIX_WRITABLE_GLOBAL(type, name)
#endif

#if defined(QUENVARIX_DRAWING)
#define QUENVARIX_SHOWN_GLOBAL(type, name) QUENVARIX_READ_ONLY_GLOBAL(type, name)
#else
#define QUENVARIX_SHOWN_GLOBAL(type, name) QUENVARIX_WRITABLE_GLOBAL(type, name)
#endif
