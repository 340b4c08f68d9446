// The tie-break menu and the notice shown while the values are worked out.
#include "reports/tie_breaks.h"

#include <string>

#include "screen/dialogs.h"

namespace vk::reports {

namespace {

std::string menuLetters() {
  std::string letters;
  for (const TieBreakInfo& info : kTieBreakTable) letters += info.letter;
  return letters;
}

void drawTieBreakMenu(screen::Console& con) {
  con.setRegion(screen::regions::fullScreen);
  con.selectColourRole(screen::normal);
  screen::drawFrame(con, 11, 13, 68, 24, screen::FrameStyle::Double);
  {
    screen::RegionScope inFrame(con, screen::Region{12, 14, 67, 23});
    con.clearScreen();
  }
  int row = 15;
  for (const TieBreakInfo& info : kTieBreakTable) {
    con.gotoXY(20, row++);
    con.write(std::string(1, info.letter), screen::highlighted);
    con.write(" - " + std::string(info.menuName));
  }
  screen::showPrompt(con, screen::centreText("Pick a tie break method. [N]"), screen::highlighted);
}

}  // namespace

bool chooseTieBreakMethod(Session& s) {
  screen::Console& con = s.con();
  drawTieBreakMenu(con);
  const char rating = tieBreakLetter(TieBreakMethod::Rating);
  char choice = screen::readMenuKey(con, menuLetters(), rating, true);
  s.reports.tieBreaksShown = choice != rating;
  if (choice == key::Esc) return true;
  s.reports.tieBreakMethod = *tieBreakFromLetter(choice);
  return false;
}

void showCalculating(Session& s) {
  screen::Console& con = s.con();
  con.setRegion(screen::regions::fullScreen);
  screen::showPrompt(con, screen::centreText("Calculating...."), screen::highlighted);
}

}  // namespace vk::reports
