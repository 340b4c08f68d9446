#include "results/results_screen.h"

#include <string>

#include "results/pairing_cell.h"
#include "results/result_entry.h"
#include "results/results_entries.h"
#include "screen/dialogs.h"

namespace vk::results {

using namespace screen;

namespace {

// Each legend item: its first `lead` characters in the warning role, the
// rest in the header role.
void legendItem(Console& con, std::string_view text, std::size_t lead = 1) {
  con.write(text.substr(0, lead), warning);
  con.write(text.substr(lead), header);
}

}  // namespace

void ResultsScreen::drawHeader() {
  Console& con = s.con();
  con.setRegion(regions::fullScreen);
  con.selectColourRole(normal);
  con.clearScreen();
  drawFrame(con, 1, 2, 80, 24, FrameStyle::Double);
  std::string round = padLeft(std::to_string(t().roundsPaired), 2);
  std::string text;
  if (t().doubleBlitz)
    text = "          Player A           round " + round + "       Player B" + "                 Board";
  else if (t().teamStyle)
    text = "                White           round " + round + "             Black" + "                Board";
  else text = "             White           round " + round + "          Black" + "                 Board";
  showAt(con, text, 1, 1, header);
}

void ResultsScreen::drawLegend() {
  Console& con = s.con();
  con.setRegion(regions::fullScreen);
  {
    ColourScope inLegend(con, warning);
    clearPrompt(con);
    con.gotoXY(1, promptRow);
    if (t().doubleBlitz) {
      con.write("   ");
      legendItem(con, "Ctl-W=2   ", 5);
      legendItem(con, "Ctl-D=1", 5);
      con.write(std::string(1, kHalfSign) + " (\"&\")    ", header);
      for (std::string item : {std::string("W=1    "), std::string("D=") + kHalfSign + "    ", std::string("L=0    "),
                               std::string("S=Switch    ")})
        legendItem(con, item);
    } else {
      con.write(" ");
      for (const char* item :
           {"W=Win  ", "D=Draw  ", "L=Loss  ", "F=Forfeit  ", "S=Switch  ", "A=Adjourn  ", "U=Update  "})
        legendItem(con, item);
    }
    legendItem(con, "ESC=Main Menu", 3);
  }
  con.setRegion(regions::wideArea);
}

void ResultsScreen::drawRow(int pairing, bool highlight) {
  Console& con = s.con();
  int pageRow = pairing - index + row;
  if (pageRow < 1 || pageRow > kPairingsPerPage) return;
  con.setRegion(regions::wideArea);
  con.gotoXY(1, pageRow);
  con.clearToEndOfLine();
  const Tournament& tt = t();
  for (int c : {kColumnA, kColumnB}) {
    bool marked = switchPending && markedCell.index == pairing && markedCell.column == c;
    con.writeAt(cellStart(tt, c), pageRow, pairingCell(tt, pairing, c), highlight || marked ? header : normal);
    if (c == kColumnA) con.write("   ");
  }
  int board = tt.roundPairings[std::size_t(pairing)].board;
  if (tt.useBoardNumbers && board > 0) con.write(padLeft(std::to_string(board), 5));
}

void ResultsScreen::drawPage() {
  Console& con = s.con();
  con.setRegion(regions::wideArea);
  con.selectColourRole(normal);
  con.clearScreen();
  for (int i = index - row + 1; i <= t().pairingCount && i - index + row <= kPairingsPerPage; ++i) drawRow(i);
}

void ResultsScreen::cursorToMark(int whichColumn) {
  s.con().setRegion(regions::wideArea);
  s.con().gotoXY(markColumn(t(), whichColumn), row);
}

void ResultsScreen::placeCursor() {
  s.con().showCursor();
  cursorToMark(column);
}

// ---- Paging -------------------------------------------------------------

void ResultsScreen::moveUp() {
  if (index <= 1) return;
  --index;
  if (--row == 0) {
    row = 1;
    drawPage();
  }
}

void ResultsScreen::moveDown() {
  if (index >= t().pairingCount) return;
  ++index;
  if (++row == kPairingsPerPage + 1) {
    row = kPairingsPerPage;
    drawPage();
  }
}

void ResultsScreen::pageDown() {
  int n = t().pairingCount;
  if (index + kPairingsPerPage - row >= n) return;
  if (index + 2 * kPairingsPerPage - row <= n) index += kPairingsPerPage;
  else index = n + row - kPairingsPerPage;
  drawPage();
}

void ResultsScreen::pageUp() {
  if (index <= row) return;
  if (row + kPairingsPerPage < index) index -= kPairingsPerPage;
  else index = row;
  drawPage();
}

// ---- Switches, forfeits, adjournments ------------------------------------

void ResultsScreen::handleSwitch() {
  Cell here{index, column};
  if (!switchable(t(), here)) {
    if (switchPending) {
      switchPending = false;
      drawPage();
    }
    return;
  }
  int p = cellPlayer(t(), index, column);
  if (!switchPending) {
    switchPending = true;
    markedPlayer = p;
    markedCell = here;
    drawRow(index);
    return;
  }
  switchPending = false;
  if (p != markedPlayer) exchangePlayers(t(), markedCell, here);
  drawPage();
}

void ResultsScreen::handleForfeit(int a, int b) {
  Console& con = s.con();
  if (!t().at(a).resultEntered) {
    // A forfeit marks the result shown as won and lost by forfeit; an open game has none to mark.
    pauseWithPrompt(con, "F needs a result: enter W, D or L first.  Press any key.", header);
    drawLegend();
    return;
  }
  drawRow(index, true);
  con.setRegion(regions::fullScreen);
  showPrompt(con, centreText("Forfeit results as shown? [y]"), header);
  Answer answer = askYesNoDefault(con, true);
  drawLegend();
  if (answer == Answer::Yes) forfeitResult(t(), a, b);
  drawRow(index);
}

void ResultsScreen::handleAdjourn(int a, int b) {
  Tournament& tt = t();
  if (tt.inByeList(a) || adjournmentOf(tt, a, tt.roundsPaired) != 0) return;
  if (tt.adjournedCount >= kMaxAdjournments) {
    Console& con = s.con();
    con.setRegion(regions::fullScreen);
    pauseWithPrompt(con, "Cannot hold any more adjournments.  Press any key.", header);
  } else {
    adjournPair(*this, a, b);
  }
  drawLegend();
}

// ---- The F8 operation ----------------------------------------------------

namespace {

bool isDataKey(const KeyPress& k) {
  if (k.extended) return false;
  int c = foldKey(k.code);
  return c == 'A' || c == 'D' || c == 'F' || c == 'L' || c == 'S' || c == 'U' || c == 'W' || c == key::CtrlW ||
         c == key::CtrlD;
}

void handleCursorKey(ResultsScreen& view, int scan) {
  switch (scan) {
    case key::Up: view.moveUp(); break;
    case key::Down: view.moveDown(); break;
    case key::PgUp: view.pageUp(); break;
    case key::PgDn: view.pageDown(); break;
    case key::Left: view.column = kColumnA; break;
    case key::Right: view.column = kColumnB; break;
    default: break;
  }
}

void enterKeyResult(ResultsScreen& view, int code, int a, int b) {
  Tournament& t = view.t();
  Outcome mine{}, theirs{};
  if (resultsBlocked(t, a, view.switchPending) || !outcomeForKey(code, t.doubleBlitz, mine, theirs)) return;
  if (view.column == kColumnA) enterResult(t, a, b, mine, theirs);
  else enterResult(t, a, b, theirs, mine);
  view.drawRow(view.index);
}

// Leaving the screen is the only moment the round can complete.
void completeRoundOnLeaving(Session& s) {
  Tournament& t = s.t();
  updateRoundComplete(t);
  if (t.roundComplete && t.completionPending) {
    t.completionPending = false;
    ++t.roundsCompleted;
  }
  s.con().setRegion(regions::wideArea);
  s.con().clearScreen();
  s.con().setRegion(regions::fullScreen);
  s.messageLine = kBlankMessage;
}

}  // namespace

void showResultsScreen(Session& s) {
  Tournament& t = s.t();
  if (t.roundsPaired <= 0 || t.playerCount == 0 || t.pairingCount <= 0) {
    s.messageLine = "No data to show.";
    return;
  }
  ResultsScreen view(s);
  view.drawHeader();
  view.drawLegend();
  view.drawPage();
  for (;;) {
    view.placeCursor();
    const Pairing& pairing = t.roundPairings[std::size_t(view.index)];
    int a = pairing.white;
    int b = t.inByeList(a) ? 0 : pairing.black;
    KeyPress k = s.con().readKey();
    if (isDataKey(k)) t.dataSaved = false;
    if (k.extended) {
      handleCursorKey(view, k.code);
      continue;
    }
    int c = foldKey(k.code);
    if (c == key::Esc) break;
    bool ordinary = !t.doubleBlitz;
    // A result given to either marked player would let the switch carry it
    // off without its score, so nothing that sets a result runs meanwhile.
    bool setsResult = c == 'A' || c == 'U';
    if (c == 'S') {
      view.handleSwitch();
    } else if (setsResult && view.switchPending) {
      continue;
    } else if (b <= 0 && c != 'U') {
      continue;  // a bye row takes no result
    } else if (c == 'W' || c == 'L' || c == 'D' || c == key::CtrlW || c == key::CtrlD) {
      enterKeyResult(view, c, a, b);
    } else if (c == 'F' && ordinary) {
      if (!resultsBlocked(t, a, view.switchPending)) view.handleForfeit(a, b);
    } else if (c == 'A' && ordinary) {
      view.handleAdjourn(a, b);
    } else if (c == 'U' && t.adjournedCount > 0) {
      updateAdjourned(s);
      view.drawHeader();
      view.drawLegend();
      view.drawPage();
    }
  }
  completeRoundOnLeaving(s);
}

}  // namespace vk::results
