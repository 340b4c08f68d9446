#include "shell/menu/main_menu.h"

#include <array>

#include "files/files_entries.h"
#include "options/options_entries.h"
#include "output/destination.h"
#include "pairing/pairing_entries.h"
#include "platform/file_system.h"
#include "reports/reports_entries.h"
#include "results/results_entries.h"
#include "roster/roster_entries.h"
#include "screen/dialogs.h"
#include "screen/help_viewer.h"

#ifndef VESKAROT_SHARE_DIR
#define VESKAROT_SHARE_DIR ""
#endif

namespace vk {

using namespace screen;

namespace {

struct MainMenuEntry {
  int row;
  const char* keyLabel;
  const char* text;
  void (*run)(Session&);
};

constexpr Region kMenuRegion{17, 5, 80, 22};
constexpr Region kMenuRegionForMessage{17, 5, 80, 21};

void showHelp(Session& s) {
  auto path = platform::findDataFile(kHelpDocumentName, VESKAROT_SHARE_DIR);
  s.messageLine = showHelpDocument(s.con(), path.value_or(""));
}

void showStandingsOnScreen(Session& s) { reports::standingsRequest(s, nullptr); }

// The printouts choose their destination first; a cancel ends the request.
template <void (*Dump)(Session&, output::ReportFile&)>
void printout(Session& s) {
  bool cancelled = false;
  output::ReportFile out = output::choosePrintDestination(s, cancelled);
  if (!cancelled) Dump(s, out);
}

void dumpStandings(Session& s, output::ReportFile& out) { reports::standingsRequest(s, &out); }
void askQuit(Session& s);

const std::array<MainMenuEntry, 16> mainMenu = {{
    {1, "F1", "  : Introduction", showHelp},
    {2, "F2", "  : Register players", roster::registerPlayers},
    {3, "F3", "  : Save current data", files::saveTournament},
    {4, "F4", "  : Retrieve data", files::retrieveTournament},
    {5, "F5", "  : Make pairings", pairing::makePairings},
    {6, "F6", "  : Directory of files", files::showDirectory},
    {7, "F7", "  : Show cross table", reports::showCrossTable},
    {8, "F8", "  : Show pairings/Enter results", results::showResultsScreen},
    {9, "F9", "  : Show standings", showStandingsOnScreen},
    {10, "F10", " : Withdraw/Delete/Reenter", roster::withdrawDeleteReenter},
    {12, "Shift-F5", " : Revise player data", roster::revisePlayerData},
    {13, "Shift-F6", " : Other options", options::optionsMenu},
    {14, "Shift-F7", " : Print/Dump cross table", printout<reports::dumpCrossTable>},
    {15, "Shift-F8", " : Print/Dump pairings", printout<results::dumpPairingsList>},
    {16, "Shift-F9", " : Print/Dump standings", printout<dumpStandings>},
    {17, "Escape  ", " : Quit Veskarot", askQuit},
}};

MenuState& menuState(Session& s) { return s.menu; }

void writeEntry(Session& s, int index, int labelRole, int textRole) {
  Console& con = s.con();
  const MainMenuEntry& e = mainMenu[std::size_t(index)];
  con.gotoXY(2, e.row);
  con.selectColourRole(labelRole);
  con.write(e.keyLabel);
  con.selectColourRole(textRole);
  con.write(e.text);
  con.selectColourRole(normal);
}

void highlightEntry(Session& s) { writeEntry(s, menuState(s).menuIndex, header, header); }
void unhighlightEntry(Session& s) { writeEntry(s, menuState(s).menuIndex, highlighted, normal); }

void showStatusLine(Session& s) {
  Console& con = s.con();
  const Tournament& t = s.t();
  con.setRegion(regions::fullScreen);
  con.selectColourRole(header);
  std::string name = t.tournamentName.empty() ? "--none" : t.tournamentName.substr(0, 16);
  con.writeAt(1, 1, " Tournament Name : " + name + ".");
  con.clearToEndOfLine();
  con.writeAt(34, 1, "  Veskarot          Active Players : " + std::to_string(t.activePlayers()) + ".");
  con.selectColourRole(normal);
}

void showMessageLine(Session& s) {
  Console& con = s.con();
  con.setRegion(kMenuRegionForMessage);
  highlightEntry(s);
  con.setRegion(regions::fullScreen);
  menuState(s).menuRedraw = false;
  con.selectColourRole(highlighted);
  showAt(con, centreText(s.messageLine), 1, messageRow);
  con.setRegion(kMenuRegionForMessage);
  con.selectColourRole(normal);
  con.hideCursor();
}

void saveMenuScreen(Session& s) { menuState(s).menuScreenCopy = s.con().saveRows(); }
void restoreMenuScreen(Session& s) { s.con().restoreRows(menuState(s).menuScreenCopy); }

void askQuit(Session& s) {
  Console& con = s.con();
  MenuState& m = menuState(s);
  con.setRegion(regions::fullScreen);
  con.clearScreen();
  con.selectColourRole(warning);
  showPrompt(con, centreText("Quit now (y/n)?"));
  if (askYesNo(con)) {
    m.quitRequested = true;
    m.menuRedraw = false;
  } else {
    m.menuRedraw = true;
  }
  con.selectColourRole(normal);
}

int entryForKey(int scan) {
  if (scan >= key::F1 && scan <= key::F10) return scan - key::F1;
  if (scan >= key::shiftFn(5) && scan <= key::shiftFn(9)) return 10 + scan - key::shiftFn(5);
  return -1;
}

}  // namespace

void drawMainMenu(Session& s) {
  Console& con = s.con();
  con.selectColourRole(normal);
  con.setRegion(regions::fullScreen);
  con.clearScreen();
  showStatusLine(s);
  con.gotoXY(1, 2);
  drawFrame(con, 13, 3, 67, 23, kSingleFrame);
  con.setRegion(kMenuRegion);
  for (int i = 0; i < 16; ++i) writeEntry(s, i, highlighted, normal);
  saveMenuScreen(s);
  showMessageLine(s);
}

void handleMainMenuKey(Session& s) {
  Console& con = s.con();
  MenuState& m = menuState(s);
  s.cancelFlag = false;
  KeyPress k = con.readKey();
  bool start = false;
  if (!k.extended && k.code == key::Esc) {
    askQuit(s);
  } else if (k.extended || k.code == key::Enter) {
    if (k.extended) {
      unhighlightEntry(s);
      if (k.code == key::Down) {
        m.menuIndex = (m.menuIndex + 1) % 16;
      } else if (k.code == key::Up) {
        m.menuIndex = (m.menuIndex + 15) % 16;
      } else if (int e = entryForKey(k.code); e >= 0) {
        m.menuIndex = e;
        start = true;
      } else if (k.code == key::ShiftF1) {
        start = true;
      }
    } else {
      start = true;
    }
    highlightEntry(s);
    if (start) {
      m.menuRedraw = true;
      if (k.extended && k.code == key::ShiftF1) {
        output::formFeed(s);
      } else {
        mainMenu[std::size_t(m.menuIndex)].run(s);
      }
    }
  }
  con.hideCursor();
}

void runMainMenu(Session& s) {
  Console& con = s.con();
  MenuState& m = menuState(s);
  con.selectColourRole(normal);
  con.setRegion(regions::fullScreen);
  con.clearScreen();
  m.quitRequested = false;
  m.menuIndex = 0;
  startRoundLists(s.t());
  drawMainMenu(s);
  do {
    handleMainMenuKey(s);
    if (m.menuRedraw && m.coloursChanged) {
      m.coloursChanged = false;
      drawMainMenu(s);
    } else if (m.menuRedraw) {
      showStatusLine(s);
      restoreMenuScreen(s);
      showMessageLine(s);
    }
  } while (!m.quitRequested);
  con.setRegion(regions::fullScreen);
  con.selectColourRole(normal);
  con.clearScreen();
}

}  // namespace vk
