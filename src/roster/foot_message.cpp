#include "roster/roster_screen.h"

#include "screen/dialogs.h"

namespace vk::roster {

void showFootMessage(Session& s, std::string_view text, ColourRole role) {
  auto& con = s.con();
  con.setRegion(screen::regions::fullScreen);
  con.selectColourRole(role);
  screen::showAt(con, screen::centreText(text), 1, screen::messageRow);
  con.selectColourRole(screen::normal);
}

void footMessagePause(Session& s, std::string_view text, ColourRole role) {
  const int x = s.con().cursorX(), y = s.con().cursorY();
  {
    screen::RegionScope whole(s.con(), screen::regions::fullScreen);
    showFootMessage(s, text, role);
    screen::pauseForKey(s.con());
    showFootMessage(s, kBlankMessage);
  }
  s.con().gotoXY(x, y);
}

}  // namespace vk::roster
