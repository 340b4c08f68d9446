#include "options/option_menus.h"
#include "screen/dialogs.h"

namespace vk::options {

using namespace screen;

void writeMenuLine(Console& con, std::string_view text) {
  if (text.empty()) {
    con.writeLine();
    return;
  }
  con.write(text.substr(0, 1), highlighted);
  con.write(text.substr(1));
  con.writeLine();
}

char runOptionsMenu(Session& s, const MenuLayout& m, const std::vector<std::string>& entries, std::string_view keys) {
  Console& con = s.con();
  con.setRegion(regions::fullScreen);
  con.selectColourRole(normal);
  drawFrame(con, m.left, m.top, m.right, m.bottom, m.style);
  con.setRegion(Region{m.left + 1, m.top + 1, m.right - 1, m.bottom - 1});
  con.clearScreen();
  con.setRegion(Region{m.entryColumn, m.entryRow, m.entryRight, 24});
  for (const std::string& e : entries) writeMenuLine(con, e);
  con.setRegion(regions::fullScreen);
  showPrompt(con, centreText("Pick one."), highlighted);
  char key = readMenuKey(con, keys, 0, true);
  clearPrompt(con);
  return key;
}

std::string onOffState(bool on) { return on ? "[ON]" : "[OFF]"; }

void showHint(Console& con, std::string_view hint) {
  int x = con.cursorX(), y = con.cursorY();
  {
    RegionScope whole(con, regions::fullScreen);
    showPrompt(con, centreText(hint), highlighted);
  }
  con.gotoXY(x, y);
}

int readFoldedKey(Console& con) {
  KeyPress k = con.readKey();
  if (k.extended) return -1;
  int c = k.code;
  return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
}

}  // namespace vk::options
