#include "platform/directory.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "platform/file_system.h"

namespace vk::platform {

bool nameMatchesMask(const std::string& pattern, const std::string& name) {
  constexpr int flags = FNM_CASEFOLD;
  if (fnmatch(pattern.c_str(), name.c_str(), flags) == 0) return true;
  bool anyExtension = pattern.size() >= 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0;
  return anyExtension && fnmatch(pattern.substr(0, pattern.size() - 2).c_str(), name.c_str(), flags) == 0;
}

bool isDirectory(const std::string& typed) {
  const std::string path = hostPath(typed);
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

namespace {

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

// Names are bytes: only the ASCII letters have a case to disregard.
std::string foldedCase(std::string name) {
  for (char& c : name)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return name;
}

// Without regard to case, as a director reads names; names equal so go in
// byte order, so the order never depends on the directory.
bool listedBefore(const std::string& a, const std::string& b) {
  const std::string foldedA = foldedCase(a), foldedB = foldedCase(b);
  return foldedA != foldedB ? foldedA < foldedB : a < b;
}

}  // namespace

std::vector<std::string> findMatchingEntries(const std::string& typed, std::size_t limit) {
  const std::string mask = hostPath(typed);
  std::string directory = ".";
  std::string pattern = mask;
  const bool listsADirectory = isDirectory(mask);
  if (listsADirectory) {
    directory = mask;
    pattern = "*";
  } else if (std::size_t slash = mask.find_last_of('/'); slash != std::string::npos) {
    directory = slash == 0 ? "/" : mask.substr(0, slash);
    pattern = mask.substr(slash + 1);
    if (pattern.empty()) pattern = "*";
  }
  std::vector<std::string> names;
  std::unique_ptr<DIR, DirCloser> dir(opendir(directory.c_str()));
  if (!dir) return names;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string name = entry->d_name;
    if (!listsADirectory && (name == "." || name == "..")) continue;
    if (nameMatchesMask(pattern, name)) names.push_back(name);
  }
  // The first `limit` in order, not the first the system happened to hand out.
  std::sort(names.begin(), names.end(), listedBefore);
  if (names.size() > limit) names.resize(limit);
  return names;
}

}  // namespace vk::platform
