#pragma once
// Pieces the roster dialogs share: the foot message of row 24 and the
// registration screen's late-entry and import steps.
#include <string_view>

#include "session/session.h"

namespace vk::roster {

// Row 24 of the full screen, highlighted, centred, rest of the row cleared.
void showFootMessage(Session& s, std::string_view text, ColourRole role = screen::highlighted);
// A foot message, one key (both bytes of an extended key), row 24 cleared.
void footMessagePause(Session& s, std::string_view text, ColourRole role = screen::highlighted);

// The player just placed at `rank` (count not yet raised) missed every
// round paired so far; the director picks what the last of them gives.
void lateEntryChoice(Session& s, int rank);

// Asks for a pre-registration file and, when one is given, replaces the
// tournament by its players.
enum class [[nodiscard]] ImportOutcome {
    Cancelled,    // the name prompt was left empty or with ESC
    NothingRead,  // no such file: the tournament is as it was
    Replaced,     // the tournament was replaced (by what was read, or emptied)
};
ImportOutcome importPreRegistration(Session& s);

// Reads a rank typed on the prompt line: PgUp / PgDn turn
// the roster page before the first ordinary key. Returns false when the
// entry was cancelled; `text` holds what was typed.
[[nodiscard]] bool readRankEntry(Session& s, std::string& text, std::string_view allowed);

}  // namespace vk::roster
