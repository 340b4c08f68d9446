// The tie-break menu and the notice shown while the values are worked out.
#include "reports/tie_breaks.h"

#include <string_view>

#include "screen/dialogs.h"

namespace vk::reports {

namespace {

constexpr std::string_view kMenuLines[] = {
    "N - No tie breaks",
    "H - Harkness/Median",
    "M - Modified median",
    "S - Solkoff",
    "C - Cumulative scores",
    "A - Average opposition",
    "P - Performance ratings of opposition",
    "O - Opposition cumulative scores",
};

void drawTieBreakMenu(screen::Console& con) {
  con.setRegion(screen::regions::fullScreen);
  con.selectColourRole(screen::normal);
  screen::drawFrame(con, 11, 13, 68, 24, screen::FrameStyle::Double);
  {
    screen::RegionScope inFrame(con, screen::Region{12, 14, 67, 23});
    con.clearScreen();
  }
  int row = 15;
  for (std::string_view line : kMenuLines) {
    con.gotoXY(20, row++);
    con.write(line.substr(0, 1), screen::highlighted);
    con.write(line.substr(1));
  }
  screen::showPrompt(con, screen::centreText("Pick a tie break method. [N]"), screen::highlighted);
}

}  // namespace

bool chooseTieBreakMethod(Session& s) {
  screen::Console& con = s.con();
  drawTieBreakMenu(con);
  char choice = screen::readMenuKey(con, "ACHMNOPS", 'N', true);
  s.reports.tieBreaksShown = choice != 'N';
  if (choice == key::Esc) return true;
  s.reports.tieBreakMethod = choice;
  return false;
}

void showCalculating(Session& s) {
  screen::Console& con = s.con();
  con.setRegion(screen::regions::fullScreen);
  screen::showPrompt(con, screen::centreText("Calculating...."), screen::highlighted);
}

void computeTieBreaks(Session& s) { vk::computeTieBreaks(s.t(), s.reports.tieBreakMethod); }

}  // namespace vk::reports
