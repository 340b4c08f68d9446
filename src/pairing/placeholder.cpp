// Placeholder until this subsystem lands; the menu says so honestly.
#include "pairing/pairing_entries.h"

namespace vk::pairing {
void makePairings(Session& s) { s.messageLine = "Not available in this version."; }
}  // namespace vk::pairing
