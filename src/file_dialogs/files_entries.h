#pragma once
#include "session/session.h"

namespace vk::files {
void saveTournament(Session& s);      // F3
void retrieveTournament(Session& s);  // F4
void showDirectory(Session& s);       // F6: lists, then waits for a key
}  // namespace vk::files

namespace vk::files {
// At start-up: when an earlier run left a rescue file, says where on the
// message line.
void announceRescueFile(Session& s);
}  // namespace vk::files
