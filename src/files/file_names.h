#pragma once
// Names around the tournament file: the proposed extension, the tournament
// name derived from a file name, and the recently used names.
#include <string>

#include "screen/line_editor.h"
#include "shell/session.h"

namespace vk::files {

constexpr int kMaxFileName = screen::kFileNameLength;

// ".reg" before round 1 is paired, then "." + round + "A" (adjourned or in
// progress) or "C" (complete); empty for an unnamed tournament.
std::string defaultExtension(const Tournament& t);

// `fileStem` := the name up to its first point; `tournamentName` := the
// part of the stem after its last "\" or "/".
void splitFileName(Tournament& t, const std::string& name);

void rememberFileName(Session& s, const std::string& name);

}  // namespace vk::files
