#pragma once
// The directory search: the entries of one directory whose names match a
// mask, in the order of their names. Masks are matched here (fnmatch),
// never by a shell.
#include <cstddef>
#include <string>
#include <vector>

namespace vk::platform {

// A mask is a directory part (up to the last "/" or "\\"; none = the current
// directory) and a pattern with * ? [...] wildcards, matched without regard
// to case. As on DOS, a pattern ending in ".*" also matches names that have
// no extension, so "*.*" matches every name. A mask that names a directory
// lists all of that directory, "." and ".." included; other masks leave those
// two out. Directories are listed like files. Names are sorted without
// regard to case (ASCII letters), names that are equal so in byte order;
// the first `limit` of them are returned; none when the directory cannot
// be read.
std::vector<std::string> findMatchingEntries(const std::string& mask, std::size_t limit);

bool isDirectory(const std::string& path);

// The pattern test alone, for one name.
bool nameMatchesMask(const std::string& pattern, const std::string& name);

}  // namespace vk::platform
