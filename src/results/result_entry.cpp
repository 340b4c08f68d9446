#include "results/result_entry.h"

#include <cstring>

#include "platform/keys.h"
#include "results/pairing_cell.h"

namespace vk::results {

namespace {
int round(const Tournament& t) { return t.roundsPaired; }
}  // namespace

int foldKey(int key) { return key >= 'a' && key <= 'z' ? key - ('a' - 'A') : key; }

int settledPointsOfFirst(char key, int cursorColumn) {
  int points = key == 'W' ? 2 : key == 'D' ? 1 : 0;
  return cursorColumn == kColumnB ? 2 - points : points;
}

std::pair<char, char> settledMarks(int pointsOfFirst) {
  if (pointsOfFirst == 2) return {'1', '0'};
  if (pointsOfFirst == 1) return {kHalfSign, kHalfSign};
  return {'0', '1'};
}

bool outcomeForKey(int key, bool doubleBlitz, Outcome& cursorPlayer, Outcome& opponent) {
  key = foldKey(key);
  auto give = [&](Outcome c, Outcome o) {
    cursorPlayer = c;
    opponent = o;
    return true;
  };
  if (!doubleBlitz) {
    if (key == 'W') return give(kWin, kLoss);
    if (key == 'L') return give(kLoss, kWin);
    if (key == 'D') return give(kDraw, kDraw);
    return false;
  }
  // A two-game match: the two players' half-points always add up to 4.
  if (key == key::CtrlW) return give(kMatchTwo, kLoss);
  if (key == key::CtrlD) return give(kMatchOneAndHalf, kDraw);
  if (key == 'W') return give(kWin, kWin);
  if (key == 'D') return give(kDraw, kMatchOneAndHalf);
  if (key == 'L') return give(kLoss, kMatchTwo);
  return false;
}

int adjournmentOf(const Tournament& t, int a, int round) {
  for (int i = 1; i <= t.adjournedCount; ++i) {
    const Adjournment& adj = t.adjournments[std::size_t(i)];
    if (adj.firstPlayer == a && adj.round == round) return i;
  }
  return 0;
}

bool resultsBlocked(const Tournament& t, int a, bool switchPending) {
  if (switchPending || t.inByeList(a) || adjournmentOf(t, a, round(t)) != 0) return true;
  char code = t.at(a).round(round(t)).resultCode;
  return code != 0 && std::strchr("BFHXZ", code) != nullptr;
}

void forfeitResult(Tournament& t, int a, int b) {
  int r = round(t);
  char& codeA = t.at(a).round(r).resultCode;
  char& codeB = t.at(b).round(r).resultCode;
  switch (t.at(a).round(r).points) {
    case 2: codeA = 'X', codeB = 'F'; break;
    case 1: codeA = codeB = 'Z'; break;
    case 0: codeA = 'F', codeB = 'X'; break;
    default: break;
  }
}

}  // namespace vk::results
