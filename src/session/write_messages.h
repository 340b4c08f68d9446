#pragma once
// What a failed write says: the same two failures read alike in every dialog
// and in every command-line line.
#include <string>

#include "platform/file_system.h"

namespace vk {

// The message line after a dialog's write: "" when it went well.
[[nodiscard]] std::string writeFailureMessage(platform::WriteResult result);

// The command line's words for the same: "cannot create NAME.", "" when it
// went well.
[[nodiscard]] std::string writeFailureLine(platform::WriteResult result, const std::string& name);

}  // namespace vk
