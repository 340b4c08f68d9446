#include "options/option_menus.h"
#include "output/destination.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::options {

namespace {

constexpr screen::LetterMenuLayout kFormatLayout{9, 15, 70, 24, screen::FrameStyle::DoubleVertical, 13, 16, 69};

std::string crossTableSortState(CrossTableOrder sort) {
  switch (sort) {
    case CrossTableOrder::Alphabetical: return "[ALPHA]";
    case CrossTableOrder::Standings: return "[STANDINGS]";
    case CrossTableOrder::PairNumbers: break;
  }
  return "[PAIR NUM]";
}

std::vector<screen::LetterEntry> formatEntries(const Options& o) {
  return {{'C', "Change colors"},
          {'F', "Formfeed (hotkey is Shift-F1)"},
          {'L', "Lines in crosstables  " + onOffState(o.crossTableLines)},
          {'S', "Spacing for tables  " + onOffState(o.extraSpacing)},
          {'N', "Numbering mode for standings  " + std::string(o.pairNumbering ? "[PAIR]" : "[RANK]")},
          {'R', "Auto-resort for latecomers/revised ratings  " + onOffState(o.autoResort)},
          {'P', "Page eject for printout of listings  " + onOffState(o.pageEject)},
          {'X', "Crosstable sort method  " + crossTableSortState(o.crossTableSort)}};
}

void askLinesPerPage(Session& s) {
  screen::Console& con = s.con();
  screen::writePromptLine(con, " Enter the number of lines per page: ");
  std::string value = std::to_string(s.opt().linesPerPage);
  screen::EditOptions edit;
  edit.replaceOnType = true;
  edit.maxLength = 3;
  edit.allowedChars = screen::digitChars;
  bool escaped = screen::editLine(con, value, edit) == screen::Decision::Cancelled;
  con.setRegion(screen::regions::fullScreen);
  long n = 0;
  std::int16_t lines = s.opt().linesPerPage;
  if (!escaped && screen::parseWholeNumber(value, n)) lines = std::int16_t(n);
  s.opt().setLinesPerPage(lines);
}

}  // namespace

bool formatOptionsMenu(Session& s) {
  Options& o = s.opt();
  switch (screen::runLetterMenu(s.con(), kFormatLayout, formatEntries(o))) {
    case key::Esc: s.messageLine = "Cancelled."; break;
    case 'C': colourSettingsScreen(s); return true;
    case 'F': output::formFeed(s); break;
    case 'L': toggleSwitch(s, o.crossTableLines, kCrossTableLinesSwitch); break;
    case 'S': toggleSwitch(s, o.extraSpacing, kExtraSpacingSwitch); break;
    case 'N': toggleSwitch(s, o.pairNumbering, kPairNumberingSwitch); break;
    case 'R': toggleSwitch(s, o.autoResort, kAutoResortSwitch); break;
    case 'P': togglePageEject(s); break;
    case 'X': chooseCrossTableSort(s); break;
    default: break;
  }
  return false;
}

void togglePageEject(Session& s) {
  screen::Console& con = s.con();
  Options& o = s.opt();
  screen::openPromptBox(con, o.pageEject ? " Using page ejections.  Press P again to use the full page."
                                         : " Using the full page.  Press P again to use page ejections.");
  int choice = readFoldedKey(con);
  s.messageLine = kBlankMessage;
  if (choice == key::Esc) {
    con.setRegion(screen::regions::fullScreen);
    s.messageLine = "Cancelled.";
    return;
  }
  if (choice == 'P') o.pageEject = !o.pageEject;
  if (o.pageEject) {
    askLinesPerPage(s);
    s.messageLine = "Using page ejections.";
  } else {
    con.setRegion(screen::regions::fullScreen);
    s.messageLine = "Using the full page.";
  }
}

void chooseCrossTableSort(Session& s) {
  screen::Console& con = s.con();
  screen::writePromptLine(con, "   P - Pair numbers    A - Alphabetical    S - Standings");
  showHint(con, "Pick a sort method. [P]");
  char key = screen::readMenuKey(con, "PAS", 'P', true);
  con.setRegion(screen::regions::fullScreen);
  s.messageLine = kBlankMessage;
  switch (key) {
    case 'P':
      s.opt().crossTableSort = CrossTableOrder::PairNumbers;
      s.messageLine = "Sorting by pair number.";
      break;
    case 'A':
      s.opt().crossTableSort = CrossTableOrder::Alphabetical;
      s.messageLine = "Sorting alphabetically.";
      break;
    case 'S':
      s.opt().crossTableSort = CrossTableOrder::Standings;
      s.messageLine = "Sorting by standings.";
      break;
    default: s.messageLine = "Cancelled."; break;
  }
}

}  // namespace vk::options
