#pragma once
#include "shell/session.h"

namespace vk::options {
void optionsMenu(Session& s);  // Shift-F6
}  // namespace vk::options
