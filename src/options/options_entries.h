#pragma once
#include "screen/letter_menu.h"
#include "session/session.h"

namespace vk::options {

struct [[nodiscard]] OptionsOutcome {
  bool coloursChanged = false;  // whatever was saved of the screen has the old colours
};

// A line the top of the program adds to the menu for what lies above the
// options (the exports), and the dialog it opens.
struct AddedEntry {
  screen::LetterEntry line;
  void (*run)(Session&);
};

OptionsOutcome optionsMenu(Session& s, const AddedEntry& exports);  // Shift-F6

}  // namespace vk::options
