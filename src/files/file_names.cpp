#include "files/file_names.h"

#include <algorithm>

namespace vk::files {

std::string defaultExtension(const Tournament& t) {
  if (t.tournamentName.empty()) return {};
  if (t.roundsPaired == 0) return ".reg";
  return "." + std::to_string(t.roundsPaired) + (t.roundsCompleted == t.roundsPaired ? "C" : "A");
}

// The extension starts at the first point of the last component, so that
// "../open.reg" or "./tourn/open.reg" keep their directories in the stem.
void splitFileName(Tournament& t, const std::string& name) {
  std::size_t lastSeparator = name.find_last_of("\\/");
  std::size_t componentStart = lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
  std::size_t point = name.find('.', componentStart);
  t.fileStem = name.substr(0, std::min<std::size_t>(point, kMaxFileName));
  std::size_t cut = t.fileStem.find_last_of("\\/");
  t.tournamentName = cut == std::string::npos ? t.fileStem : t.fileStem.substr(cut + 1);
}

}  // namespace vk::files
