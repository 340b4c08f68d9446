// Placeholder until this subsystem lands; the menu says so honestly.
#include "files/files_entries.h"

namespace vk::files {
void saveTournament(Session& s) { s.messageLine = "Not available in this version."; }
void retrieveTournament(Session& s) { s.messageLine = "Not available in this version."; }
void showDirectory(Session& s) { s.messageLine = "Not available in this version."; }
void readStartupProfile(Session&) {}
std::string rescueUnsavedData(Session&) { return {}; }
void announceRescueFile(Session&) {}
}  // namespace vk::files
