#pragma once
// Small tournaments built in memory, in the state a pairing run and the
// results screen leave them, for the results and reports tests.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "model/round_plan.h"
#include "model/tournament.h"
#include "testkit/scratch.h"

namespace vk::testing {

// One pairing; `white` is column A. `result` is white's code: W D L, the
// forfeits X F Z, or $ & W D L in double blitz; 0 leaves the game open.
struct Game {
  int white, black;
  char result = 0;
};

inline int codePoints(char code, bool doubleBlitz) {
  switch (code) {
    case '$': return 4;
    case '&': return 3;
    case 'W':
    case 'X':
    case 'B': return doubleBlitz && code != 'W' ? 4 : 2;
    case 'D':
    case 'Z':
    case 'H': return doubleBlitz && code != 'D' ? 3 : 1;
    default: return 0;
  }
}

inline char opponentCode(char code, bool doubleBlitz) {
  if (doubleBlitz) {
    switch (code) {
      case '$': return 'L';
      case '&': return 'D';
      case 'W': return 'W';
      case 'D': return '&';
      default: return '$';
    }
  }
  switch (code) {
    case 'W': return 'L';
    case 'L': return 'W';
    case 'X': return 'F';
    case 'F': return 'X';
    default: return code;  // D, Z
  }
}

inline char markFor(int points) {
  switch (points) {
    case 4: return '2';
    case 3: return '&';
    case 2: return '1';
    case 1: return kHalfSign;
    default: return '0';
  }
}

// Pairs the next round as the pairing run leaves it: entries, pairings in
// board order, byes last (full point unless `byePoints` says otherwise; a
// bye is worth one game in double blitz too, as the director gives it).
inline void pairRound(Tournament& t, const std::vector<Game>& games, const std::vector<int>& byes = {},
                      int byePoints = 2) {
  int r = ++t.roundsPaired;
  t.roundsCompleted = std::int16_t(r - 1);
  t.completionPending = true;
  t.roundComplete = false;
  t.resultsEntered = 0;
  t.byeCount = 0;
  t.byeListNext = 1;
  t.lateEntryCount = 0;
  t.byeList.fill(0);
  for (int i = 1; i <= t.playerCount; ++i) {
    t.at(i).resultMark = ' ';
    t.at(i).resultEntered = false;
  }
  RoundPlan plan;
  plan.round = r;
  for (const Game& g : games) plan.lines.push_back(Pairing{std::int16_t(g.white), std::int16_t(g.black), 0});
  for (std::size_t i = 0; i < plan.lines.size(); ++i) plan.lines[i].board = std::int16_t(i + 1);
  for (int rank : byes) {
    plan.byes.push_back(PlannedBye{std::int16_t(rank), std::int16_t(byePoints)});
    plan.lines.push_back(Pairing{std::int16_t(rank), kByeMarker, 0});
  }
  plan.pairingCount = std::int16_t(plan.lines.size());
  plan.nextBoardNumber = t.nextBoardNumber;
  applyRound(t, plan);
}

// What the results screen writes for a game of the current round.
inline void recordGame(Tournament& t, const Game& g) {
  char codes[2] = {g.result, opponentCode(g.result, t.doubleBlitz)};
  Outcome outcomes[2];
  for (int side = 0; side < 2; ++side) {
    auto points = std::int16_t(codePoints(codes[side], t.doubleBlitz));
    outcomes[side] = Outcome{points, codes[side], markFor(points)};
  }
  enterResult(t, g.white, g.black, outcomes[0], outcomes[1]);
}

// Pairs a round, records every game that has a result and, when all have
// one, completes the round as leaving the results screen does.
inline void playRound(Tournament& t, const std::vector<Game>& games, const std::vector<int>& byes = {},
                      int byePoints = 2) {
  pairRound(t, games, byes, byePoints);
  bool all = true;
  for (const Game& g : games) {
    if (g.result) recordGame(t, g);
    else all = false;
  }
  if (all) {
    t.roundsCompleted = t.roundsPaired;
    t.completionPending = false;
    t.roundComplete = true;
  }
}

// Dumped text compared byte for byte with tests/<area>/expected/<name>. A
// missing or different expected file fails; the actual text is then kept in
// the build tree, at the same place under failed-output/, for inspection.
inline void expectListing(const std::string& actual, const std::string& area, const std::string& name) {
  std::string expectedPath = std::string(VESKAROT_TEST_DATA) + "/" + area + "/expected/" + name;
  std::string expected = readWholeFile(expectedPath);
  std::string kept;
  if (expected.empty() || actual != expected) kept = keepFailedOutput(area + "/" + name, actual);
  std::string where = kept.empty() ? std::string() : "; actual output in " + kept;
  EXPECT_FALSE(expected.empty()) << "missing " << expectedPath << where;
  EXPECT_EQ(actual, expected) << "listing " << name << " differs" << where;
}

}  // namespace vk::testing
