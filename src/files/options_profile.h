#pragma once
// The options profile: lines of a label, "=" and a value, recognised by key
// words. A bad number stops the reading and puts every option back.
#include <string>
#include <string_view>

#include "shell/session.h"

namespace vk::files {

constexpr const char* kStartupProfileName = "swiss.pro";

struct ProfileOutcome {
  bool ok = true;
  int errorLine = 0;  // the line holding a bad number
  bool coloursChanged = false;
};

// Applies the profile text (code page 437) to the options and the title and
// time controls; on an error line everything is left as it was.
ProfileOutcome applyOptionsProfile(std::string_view text, Options& options, Tournament& t);

// Reads a profile file; the message line tells the outcome. At start-up a
// missing file is silently skipped. Returns true when a line changed one of
// the normal, highlighted or header colours, so the caller redraws.
bool readOptionsProfile(Session& s, const std::string& name, bool atStartUp);

// The profile name prompt; an ESC or an empty name gives "" with the message
// line "Cancelled.".
std::string askProfileName(Session& s);

// The 20 lines the writer produces, CR LF after each, in code page 437.
std::string optionsProfileText(const Options& options, const Tournament& t);

// Asks for a name and writes the current options to it.
void writeOptionsProfile(Session& s);

}  // namespace vk::files
