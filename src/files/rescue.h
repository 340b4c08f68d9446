#pragma once
// The rescue file: unsaved data written when the program is ended from
// outside, and the marker that tells the next start where they went.
#include <string>

#include "model/tournament.h"

namespace vk::files {

// Where the rescue went: the file's name, with its directory when it is not
// the current one; "" when nothing was written, because no directory could
// take it or because the file would not read back.
struct Rescue {
  std::string file;
  bool wouldNotReadBack = false;
};

// Writes the tournament to a fresh rescue file in the current directory, or
// when that cannot take it the home directory, then the system's temporary
// directory; an existing file is never replaced, not even one another run
// creates at the same moment. Leaves the marker in the current directory
// when it can. A file F4 would refuse is not written at all.
Rescue rescueUnsavedData(const Tournament& t);

// The rescue file an earlier run left, if its marker is here and the file
// still exists ("" otherwise); the marker is removed either way.
std::string takeRescueMarker();

}  // namespace vk::files
