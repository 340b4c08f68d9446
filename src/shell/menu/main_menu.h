#pragma once
#include "shell/session.h"

namespace vk {

// The program after start-up: title screen, profile, main menu until quit.
// Returns false when the director declined the notice on the title screen.
bool showTitleScreen(Session& s);
void runMainMenu(Session& s);

// One key of the main menu (exposed for tests).
void handleMainMenuKey(Session& s);
void drawMainMenu(Session& s);

}  // namespace vk
