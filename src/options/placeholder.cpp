// Placeholder until this subsystem lands; the menu says so honestly.
#include "options/options_entries.h"

namespace vk::options {
void optionsMenu(Session& s) { s.messageLine = "Not available in this version."; }
}  // namespace vk::options
