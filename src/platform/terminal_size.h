#pragma once
// The screen needs a terminal of at least 80 x 25; a smaller one shows
// why nothing else is drawn.
#include <string>
#include <vector>

namespace vk::platform {

bool terminalIsLargeEnough(int columns, int rows);
std::string sizeMessage(int columns, int rows);
// Splits text at blanks into lines of at most width characters (a longer
// word is cut).
std::vector<std::string> wrapWords(const std::string& text, int width);

}  // namespace vk::platform
