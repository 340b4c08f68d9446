#pragma once
// Reading and writing options profiles from the options menu and at start-up.
#include <string>

#include "session/session.h"

namespace vk::options {

// Reads a profile file; the message line tells the outcome. At start-up a
// missing file is silently skipped. Returns true when a line changed one of
// the normal, highlighted or header colours, so the caller redraws.
[[nodiscard]] bool readOptionsProfile(Session& s, const std::string& name, bool atStartUp);
// Reads "swiss.pro" when it is there.
void readStartupProfile(Session& s);

// The profile name prompt; an ESC or an empty name gives "" with the message
// line "Cancelled.".
std::string askProfileName(Session& s);

// Asks for a name and writes the current options to it.
void writeOptionsProfile(Session& s);

}  // namespace vk::options
