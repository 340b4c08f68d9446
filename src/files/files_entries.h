#pragma once
#include "shell/session.h"

namespace vk::files {
void saveTournament(Session& s);      // F3
void retrieveTournament(Session& s);  // F4
void showDirectory(Session& s);       // F6: lists, then waits for a key
// Read "swiss.pro" at start-up when it is there.
void readStartupProfile(Session& s);
// When the program is ended from outside with unsaved changes: writes the
// tournament to a fresh rescue file and returns its name ("" when nothing
// was written).
std::string rescueUnsavedData(Session& s);
// At start-up: when an earlier run left a rescue file, says where on the
// message line.
void announceRescueFile(Session& s);
}  // namespace vk::files
