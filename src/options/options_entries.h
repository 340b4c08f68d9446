#pragma once
#include "session/session.h"

namespace vk::options {

struct OptionsOutcome {
  bool coloursChanged = false;  // whatever was saved of the screen has the old colours
};

OptionsOutcome optionsMenu(Session& s);  // Shift-F6

}  // namespace vk::options
