#pragma once
// The framed menu of lettered lines: each line's letter in the highlighted
// role, a hint on the prompt row, and one key read from the letters.
#include <string>
#include <vector>

#include "screen/console.h"
#include "screen/dialogs.h"

namespace vk::screen {

struct LetterEntry {
  char letter;       // the key, drawn in the highlighted role
  std::string text;  // drawn after "L - "
};

struct LetterMenuLayout {
  int left, top, right, bottom;  // the frame
  FrameStyle style;
  int entryColumn, entryRow, entryRight;  // a longer line wraps at entryRight
  std::string_view hint = "Pick one.";
  char enterMeans = 0;     // the letter Enter picks; 0: Enter picks nothing
  bool keepsHint = false;  // the hint stays on the prompt row afterwards
};

// Draws the menu and returns the letter picked (key::Esc for ESC), with the
// full screen current.
[[nodiscard]] char runLetterMenu(Console& con, const LetterMenuLayout& layout, const std::vector<LetterEntry>& entries);

}  // namespace vk::screen
