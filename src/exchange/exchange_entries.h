#pragma once
#include "session/session.h"

namespace vk::exchange {
// "E - Export" of the options menu: a small menu of the export formats.
void exportMenu(Session& s);
}  // namespace vk::exchange
