#pragma once
// Names around the tournament file: the proposed extension, the tournament
// name derived from a file name.
#include <string>

#include "model/tournament.h"

namespace vk::files {

constexpr int kMaxFileName = 64;

// ".reg" before round 1 is paired, then "." + round + "A" (adjourned or in
// progress) or "C" (complete); empty for an unnamed tournament.
std::string defaultExtension(const Tournament& t);

// `fileStem` := the name up to its first point; `tournamentName` := the
// part of the stem after its last "\" or "/".
void splitFileName(Tournament& t, const std::string& name);

}  // namespace vk::files
