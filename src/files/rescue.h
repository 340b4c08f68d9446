#pragma once
// The rescue file: unsaved data written when the program is ended from
// outside, and the marker that tells the next start where they went.
#include <string>

#include "model/tournament.h"

namespace vk::files {

// Writes the tournament to a fresh rescue file in the current directory, or
// when that cannot take it the home directory, then the system's temporary
// directory; an existing file is never replaced, not even one another run
// creates at the same moment. Leaves the marker in the current directory
// when it can. Returns the file's name, with its directory when it is not
// the current one ("" when nothing could be written).
std::string rescueUnsavedData(const Tournament& t);

// The rescue file an earlier run left, if its marker is here and the file
// still exists ("" otherwise); the marker is removed either way.
std::string takeRescueMarker();

}  // namespace vk::files
