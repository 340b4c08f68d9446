#pragma once
// The main menu: sixteen commands on function keys, a status line above and
// the message row below, until the director quits.
#include "screen/console.h"
#include "session/session.h"

namespace vk {

// What the menu does after a key.
enum class [[nodiscard]] AfterKey {
    Nothing,      // a key that starts nothing
    RestoreMenu,  // a command ran: put the saved menu screen back
    RedrawMenu,   // a command changed the colours: the saved copy is stale
    Quit,
};

struct MenuState {
  int menuIndex = 0;  // the highlighted entry, 0..15
  bool quitRequested = false;
  screen::Console::SavedRows menuScreenCopy{};
};

class MainMenu {
 public:
  explicit MainMenu(Session& s) : s_(s) {}
  void run();
  void draw();
  AfterKey handleKey();
  const MenuState& state() const { return state_; }

 private:
  void restore();
  void showMessageLine();
  void highlightEntry();
  void unhighlightEntry();

  Session& s_;
  MenuState state_;
};

// The program after start-up: title screen, profile, main menu until quit.
// Returns false when the director declined the notice on the title screen.
[[nodiscard]] bool showTitleScreen(Session& s);
void runMainMenu(Session& s);

}  // namespace vk
