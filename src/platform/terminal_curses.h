#pragma once
// The one way this library includes ncurses: wide-character functions on,
// and no function-like macros (they would swallow names like move()).
#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#ifndef NCURSES_NOMACROS
#define NCURSES_NOMACROS 1
#endif
#include <curses.h>
#include <term.h>
// term.h defines these terminfo capability names as macros.
#undef lines
#undef columns
