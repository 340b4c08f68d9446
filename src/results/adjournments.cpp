// Adjourned games: the provisional scoring from the results screen and the
// later settlement, which corrects every cumulative score from the game's
// round on.
#include <algorithm>
#include <string>

#include "results/pairing_cell.h"
#include "results/result_entry.h"
#include "results/results_screen.h"
#include "screen/dialogs.h"

namespace vk::results {

using namespace screen;

namespace {

// W (playing for a win) or D (for a draw) for the player whose mark is under
// the cursor; false on ESC.
bool askIntention(ResultsScreen& view, int whichColumn, Outcome& outcome) {
  Console& con = view.s.con();
  view.cursorToMark(whichColumn);
  char choice = readMenuKey(con, "WD", 0);
  if (choice == key::Esc) return false;
  outcome = choice == 'W' ? kWin : kDraw;
  view.cursorToMark(whichColumn);
  con.write(outcome.mark);
  return true;
}

}  // namespace

void adjournPair(ResultsScreen& view, int a, int b) {
  Console& con = view.s.con();
  Tournament& t = view.t();
  con.setRegion(regions::fullScreen);
  showPrompt(con, "  Adjourn this pair:  W = Play for Win   D = Play for Draw   ESC = Cancel.", header);
  con.setRegion(regions::wideArea);
  view.drawRow(view.index, true);
  Outcome forA{}, forB{};
  if (askIntention(view, kColumnA, forA) && askIntention(view, kColumnB, forB)) {
    int r = t.roundsPaired;
    bool hadResult = t.at(a).resultEntered;
    if (hadResult) {
      for (int rank : {a, b}) {
        PlayerRecord& p = t.at(rank);
        p.score = std::int16_t(p.score - p.round(r).points);
        p.round(r).points = 0;
      }
    }
    scorePlayer(t, a, forA);
    scorePlayer(t, b, forB);
    t.adjournments[std::size_t(++t.adjournedCount)] = Adjournment{std::int16_t(a), std::int16_t(b), std::int16_t(r)};
    if (!hadResult) ++t.resultsEntered;
  }
  view.drawRow(view.index);
}

void settleAdjournment(Tournament& t, int entry, char key, int cursorColumn) {
  const Adjournment adj = t.adjournments[std::size_t(entry)];
  int q = adj.round;
  int pointsA = settledPointsOfFirst(key, cursorColumn);
  int last = std::min<int>(t.roundsCompleted + 1, kMaxRounds);
  for (auto [rank, final] : {std::pair<int, int>{adj.firstPlayer, pointsA}, {adj.secondPlayer, 2 - pointsA}}) {
    PlayerRecord& p = t.at(rank);
    int d = p.round(q).points - final;
    for (int k = q; k <= last; ++k) p.cumulative[std::size_t(k)] = std::int16_t(p.cumulative[std::size_t(k)] - d);
    p.score = std::int16_t(p.score - d);
    p.round(q).resultCode = final == 2 ? 'W' : final == 1 ? 'D' : 'L';
    p.round(q).points = std::int16_t(final);
  }
  if (q == t.roundsPaired) {
    auto [first, second] = settledMarks(pointsA);
    t.at(adj.firstPlayer).resultMark = first;
    t.at(adj.secondPlayer).resultMark = second;
  }
}

// ---- The "Previously-adjourned games." screen ----------------------------

namespace {

constexpr int kFirstMark = 6;
constexpr int kSecondMark = 37;

std::string adjournedLine(const Tournament& t, int entry) {
  const Adjournment& adj = t.adjournments[std::size_t(entry)];
  auto half = [&](int rank) {
    return padLeft(std::to_string(rank), 3) + " [ ] " + padRight(t.at(rank).name.view(), 20);
  };
  return half(adj.firstPlayer) + "   " + half(adj.secondPlayer);
}

void drawAdjournedScreen(Session& s) {
  Console& con = s.con();
  con.setRegion(regions::fullScreen);
  con.selectColourRole(normal);
  con.clearScreen();
  showAt(con, centreText("Previously-adjourned games."), 1, 1, header);
  {
    ColourScope inLegend(con, warning);
    clearPrompt(con);
    con.gotoXY(15, promptRow);
    for (auto [keyText, text] : {std::pair<const char*, const char*>{"W", " = Win     "},
                                 {"D", " = Draw     "},
                                 {"L", " = Loss    "},
                                 {"   ESC ", "= quit"}}) {
      con.write(keyText, warning);
      con.write(text, header);
    }
  }
  drawPanelFrame(con);
  con.setRegion(regions::panelArea);
  con.clearScreen();
  for (int i = 1; i <= s.t().adjournedCount; ++i) con.writeAt(1, i, adjournedLine(s.t(), i));
}

void removeAdjournment(Tournament& t, int entry) {
  for (int i = entry; i < t.adjournedCount; ++i) t.adjournments[std::size_t(i)] = t.adjournments[std::size_t(i + 1)];
  t.adjournments[std::size_t(t.adjournedCount)] = Adjournment{};
  --t.adjournedCount;
}

void showMarks(Console& con, int line, char first, char second) {
  con.writeAt(kFirstMark, line, std::string(1, first));
  con.writeAt(kSecondMark, line, std::string(1, second));
}

// Shows the result, asks to record it; true when it was recorded.
bool confirmSettlement(Session& s, int line, char key, int cursorColumn) {
  Console& con = s.con();
  auto [first, second] = settledMarks(settledPointsOfFirst(key, cursorColumn));
  showMarks(con, line, first, second);
  Answer answer;
  {
    RegionScope whole(con, regions::fullScreen);
    showAt(con, centreText("Record results as shown? [y]"), 1, 23, highlighted);
    answer = askYesNoDefault(con, true);
    con.gotoXY(1, 23);
    con.clearToEndOfLine();
  }
  if (answer == Answer::Yes) return true;
  showMarks(con, line, ' ', ' ');
  return false;
}

}  // namespace

void updateAdjourned(Session& s) {
  Tournament& t = s.t();
  Console& con = s.con();
  drawAdjournedScreen(s);
  int line = 1;
  int column = kColumnA;
  while (t.adjournedCount > 0) {
    con.setRegion(regions::panelArea);
    con.showCursor();
    con.gotoXY(column == kColumnA ? kFirstMark : kSecondMark, line);
    KeyPress k = con.readKey();
    if (k.extended) {
      if (k.code == key::Left) column = kColumnA;
      if (k.code == key::Right) column = kColumnB;
      if (k.code == key::Down && line < t.adjournedCount) ++line;
      if (k.code == key::Up && line > 1) --line;
      continue;
    }
    int c = foldKey(k.code);
    if (c == key::Esc) break;
    if (c != 'W' && c != 'D' && c != 'L') continue;
    if (!confirmSettlement(s, line, char(c), column)) continue;
    settleAdjournment(t, line, char(c), column);
    removeAdjournment(t, line);
    con.clearScreen();
    for (int i = 1; i <= t.adjournedCount; ++i) con.writeAt(1, i, adjournedLine(t, i));
    line = std::min(line, std::max(1, int(t.adjournedCount)));
  }
  con.setRegion(regions::fullScreen);
}

}  // namespace vk::results
