#include "roster/roster_list.h"
#include "roster/roster_screen.h"
#include "screen/line_editor.h"

namespace vk::roster {

bool readRankEntry(Session& s, std::string& text, std::string_view allowed) {
  platform::KeyPress first = screen::readFirstKey(s.con());
  while (first.extended) {
    turnRosterPage(s, first);
    first = screen::readFirstKey(s.con());
  }
  screen::EditOptions options;
  options.maxLength = 4;
  options.allowedChars = allowed;
  return screen::editLineFromKey(s.con(), text, first, options) == screen::Decision::GoOn;
}

}  // namespace vk::roster
