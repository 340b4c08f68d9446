// The tie-break menu and the notice shown while the values are worked out.
#include "reports/tie_breaks.h"

#include <string_view>

#include "screen/dialogs.h"
#include "screen/letter_menu.h"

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

// The hint stays until the caller puts its own notice there.
constexpr screen::LetterMenuLayout kTieBreakMenu{
    11, 13, 68, 24, screen::FrameStyle::Double, 20, 15, 67, "Pick a tie break method. [N]", 'N', true};

std::vector<screen::LetterEntry> tieBreakEntries() {
  std::vector<screen::LetterEntry> entries;
  for (std::string_view line : kMenuLines) entries.push_back({line.front(), std::string(line.substr(4))});
  return entries;
}

}  // namespace

bool chooseTieBreakMethod(Session& s) {
  char choice = screen::runLetterMenu(s.con(), kTieBreakMenu, tieBreakEntries());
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
