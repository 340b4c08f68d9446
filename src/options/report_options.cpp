#include "options/option_menus.h"
#include "reports/side_reports.h"
#include "screen/dialogs.h"

namespace vk::options {

namespace {

constexpr screen::LetterMenuLayout kReportLayout{9, 16, 70, 24, screen::FrameStyle::DoubleVertical, 13, 17, 69};
const char* const kNoData = "No data to show.";

// Each report needs what it lists: pairings for A, finished rounds for the
// upsets and the performance ratings, players for all but the headers.
bool reportHasData(const Tournament& t, char key) {
  if (key == 'H') return true;
  if (t.playerCount == 0) return false;
  if (key == 'A') return t.roundsPaired >= 1;
  if (key == 'U' || key == 'C' || key == 'P') return t.roundsCompleted >= 1;
  return true;
}

void runReport(Session& s, char key) {
  switch (key) {
    case 'A': reports::showAlphabeticalPairings(s); break;
    case 'U': reports::showUpsets(s, true); break;
    case 'C': reports::showUpsets(s, false); break;
    case 'P': reports::showPerformanceRatings(s); break;
    case 'M': reports::showFeesAndMemos(s); break;
    case 'G': reports::dumpPairingCards(s); break;
    case 'H': askTitleAndTimeControls(s); break;
    default: break;
  }
}

}  // namespace

void reportOptionsMenu(Session& s) {
  char choice = screen::runLetterMenu(s.con(), kReportLayout,
                                      {{'A', "Alphabetical pairings list"},
                                       {'G', "Generate pairing cards"},
                                       {'H', "Headers for printouts"},
                                       {'U', "Upset standings (individual)"},
                                       {'C', "Upset standings (cumulative)"},
                                       {'M', "Memos/Fees"},
                                       {'P', "Performance ratings"}});
  if (choice == key::Esc) {
    s.messageLine = "Cancelled.";
  } else if (!reportHasData(s.t(), choice)) {
    s.messageLine = kNoData;
  } else {
    runReport(s, choice);
  }
}

}  // namespace vk::options
