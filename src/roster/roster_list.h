#pragma once
// The roster list beside every rank prompt, and the rules registration
// shares with the club list and the import.
#include <string_view>

#include "session/session.h"

namespace vk::roster {

// Page s.rosterPage of the roster in name order, 33 a page, in pickListArea.
void showRosterPage(Session& s);
// "   Player Roster  --  PgUp/PgDown   " at column 21 of row 3.
void showRosterTitle(Session& s);
// The pick list beside a rank prompt: the list area cleared, the title and
// page 1 of the roster; leaves fullScreen current.
void showRosterForPicking(Session& s);
// PgUp / PgDn turn the roster page; returns true when the key was one of them.
bool turnRosterPage(Session& s, const platform::KeyPress& k);

bool isDuplicateName(const Tournament& t, std::string_view name);
// The record at playerCount + 1 takes its place as a newly registered player
// does; the count is raised by the caller.
void placeNewPlayer(Session& s);

// The record at rank count + 1 moves before the first player rated strictly
// lower; returns the rank it took (newPlayerRank).
int insertByRating(Tournament& t);

}  // namespace vk::roster
