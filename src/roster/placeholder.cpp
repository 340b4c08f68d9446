// Placeholder until this subsystem lands; the menu says so honestly.
#include "roster/roster_entries.h"

namespace vk::roster {
void revisePlayerData(Session& s) { s.messageLine = "Not available in this version."; }
}  // namespace vk::roster
