#include "exchange/exchange_entries.h"
#include "exchange/export_dialogs.h"
#include "screen/dialogs.h"
#include "web_dialogs/publish_web_pages.h"

namespace vk::exchange {

namespace {

struct ExportEntry {
  const char* line;  // its first letter is the key
  void (*run)(Session&);
};

// The web dialog says what happened on the message line itself.
void exportWebPages(Session& s) { web::publishWebPages(s); }

// One line per format, in menu order.
constexpr ExportEntry kExports[] = {
    {"T - Tournament report file (TRF)", exportReportFile},
    {"W - Web pages (HTML)", exportWebPages},
};

// The frame and hint of the options menus, placed as their submenus are.
constexpr int kLeft = 9, kTop = 18, kRight = 70, kBottom = 24, kEntryColumn = 13, kEntryRow = 20;

char runExportMenu(Session& s) {
  screen::Console& con = s.con();
  con.setRegion(screen::regions::fullScreen);
  con.selectColourRole(screen::normal);
  screen::drawFrame(con, kLeft, kTop, kRight, kBottom, screen::FrameStyle::DoubleVertical);
  {
    screen::RegionScope inFrame(con, screen::Region{kLeft + 1, kTop + 1, kRight - 1, kBottom - 1});
    con.clearScreen();
  }
  std::string keys;
  int row = kEntryRow;
  for (const ExportEntry& e : kExports) {
    std::string_view line = e.line;
    con.gotoXY(kEntryColumn, row++);
    con.write(line.substr(0, 1), screen::highlighted);
    con.write(line.substr(1));
    keys += line.front();
  }
  screen::showPrompt(con, screen::centreText("Pick one."), screen::highlighted);
  char key = screen::readMenuKey(con, keys, 0, true);
  screen::clearPrompt(con);
  return key;
}

}  // namespace

void exportMenu(Session& s) {
  char key = runExportMenu(s);
  for (const ExportEntry& e : kExports)
    if (key == e.line[0]) return e.run(s);
  s.messageLine = "Cancelled";
}

}  // namespace vk::exchange
