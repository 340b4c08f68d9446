#pragma once
// The rescue file: unsaved data written when the program is ended from
// outside, and the marker that tells the next start where they went.
#include <string>

#include "model/tournament.h"

namespace vk::files {

// Writes the tournament to a fresh rescue file and leaves the marker beside
// it; returns the file's name ("" when nothing was written).
std::string rescueUnsavedData(const Tournament& t);

// The rescue file an earlier run left, if its marker is here and the file
// still exists ("" otherwise); the marker is removed either way.
std::string takeRescueMarker();

}  // namespace vk::files
