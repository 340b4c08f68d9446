#pragma once
// The roster's main-menu operations.
#include "session/session.h"

namespace vk::roster {
void registerPlayers(Session& s);        // F2
void revisePlayerData(Session& s);       // Shift-F5
void withdrawDeleteReenter(Session& s);  // F10
}  // namespace vk::roster
