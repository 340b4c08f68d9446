#pragma once
#include <string>

#include "screen/console.h"

namespace vk::screen {

constexpr const char* kHelpDocumentName = "veskintr.doc";

// Shows the help document page by page; returns the message line.
// `path` is where the document was found (empty when it was not found).
std::string showHelpDocument(Console& con, const std::string& path);

}  // namespace vk::screen
