#pragma once
// The few file services the program needs, in one place.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vk::platform {

// The name a director typed as the system takes it: "\" separates
// directories as "/" does, as on DOS. Every service here and in
// directory.h takes names through it.
std::string hostPath(const std::string& typed);

// True when a regular file of that name exists and may be opened for reading
// and writing; a directory, a missing file or a bad path give false.
bool fileExists(const std::string& name);

// Whole-file reading; nullopt when the file cannot be opened or read.
std::optional<std::string> readWholeFile(const std::string& name);

// At most the first `maxBytes` bytes of a file; nullopt as readWholeFile.
std::optional<std::string> readFileStart(const std::string& name, std::size_t maxBytes);

// Writes the bytes to a new file beside `name` and puts it in place only when
// it is complete, so a failed write leaves any old file as it was.
enum class WriteResult { Ok, OpenFailed, WriteFailed };
WriteResult writeFileAtomically(const std::string& name, const std::string& bytes);

std::string executableDirectory();  // folder of the running program ("" if unknown)

// The first of: the current directory, the program's folder, shareDir.
std::optional<std::string> findDataFile(const std::string& name, const std::string& shareDir);

std::uint64_t freeMemoryBytes();
void sleepMilliseconds(int ms);

}  // namespace vk::platform
