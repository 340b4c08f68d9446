// The options profile is read by the options subsystem's issue; until then
// start-up reads nothing.
#include "files/files_entries.h"

namespace vk::files {
void readStartupProfile(Session&) {}
}  // namespace vk::files
