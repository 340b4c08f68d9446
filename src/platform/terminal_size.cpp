#include "platform/terminal_size.h"

#include "platform/video_buffer.h"

namespace vk::platform {

bool terminalIsLargeEnough(int columns, int rows) { return columns >= kScreenColumns && rows >= kScreenRows; }

std::string sizeMessage(int columns, int rows) {
  return "Veskarot needs a terminal of at least " + std::to_string(kScreenColumns) + " x " +
         std::to_string(kScreenRows) + "; this one is " + std::to_string(columns) + " x " + std::to_string(rows) +
         ". Please enlarge it.";
}

std::vector<std::string> wrapWords(const std::string& text, int width) {
  std::vector<std::string> lines;
  if (width < 1) return lines;
  std::string line;
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t end = text.find(' ', i);
    if (end == std::string::npos) end = text.size();
    std::string word = text.substr(i, end - i);
    i = end + 1;
    while (int(word.size()) > width) {
      if (!line.empty()) lines.push_back(line), line.clear();
      lines.push_back(word.substr(0, width));
      word.erase(0, width);
    }
    if (word.empty()) continue;
    if (line.empty()) line = word;
    else if (int(line.size() + 1 + word.size()) <= width) line += " " + word;
    else lines.push_back(line), line = word;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace vk::platform
