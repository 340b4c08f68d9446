// When the program is ended from outside, unsaved data go to a fresh rescue
// file; a small marker beside it tells the next start where they went.
#include <sys/stat.h>

#include <cstdio>

#include "files/rescue.h"

#include "files/tournament_file.h"
#include "platform/file_system.h"

namespace vk::files {

namespace {

// Hidden, and named so that no file of the director's is mistaken for it.
constexpr const char* kMarkerFile = ".veskarot-rescue";
constexpr int kMaxRescueFiles = 1000;

bool nameIsTaken(const std::string& name) {
  struct stat st {};
  return lstat(name.c_str(), &st) == 0;
}

std::string freeRescueName() {
  for (int n = 0; n < kMaxRescueFiles; ++n) {
    std::string name = n == 0 ? "rescue.reg" : "rescue" + std::to_string(n) + ".reg";
    if (!nameIsTaken(name)) return name;
  }
  return {};
}

}  // namespace

std::string rescueUnsavedData(const Tournament& t) {
  std::string name = freeRescueName();
  if (name.empty()) return {};
  if (platform::writeFileAtomically(name, encodeTournament(t)) != platform::WriteResult::Ok) return {};
  // Without the marker the file is still there; the next start just cannot say so.
  platform::writeFileAtomically(kMarkerFile, name + "\n");
  return name;
}

std::string takeRescueMarker() {
  std::optional<std::string> marker = platform::readWholeFile(kMarkerFile);
  if (!marker) return {};
  std::string name = marker->substr(0, marker->find('\n'));
  std::remove(kMarkerFile);
  if (!name.empty() && name.size() <= 64 && platform::fileExists(name)) return name;
  return {};
}

}  // namespace vk::files
