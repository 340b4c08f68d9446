#include "options/option_menus.h"
#include "screen/dialogs.h"

namespace vk::options {

using namespace screen;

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
