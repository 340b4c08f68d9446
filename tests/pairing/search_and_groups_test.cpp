#include <gtest/gtest.h>

#include "pairing/board_numbers.h"
#include "pairing/score_groups.h"
#include "testkit/field_pairing.h"

namespace vk::testing {
namespace {

TEST(SwissSearch, OneGroupOfEightPairsTopHalfAgainstBottomHalf) {
  Field f;
  for (int i = 0; i < 8; ++i) f.add("P" + std::to_string(i) + ", X", 2000 - 10 * i);
  f.completed(0);
  f.t().coinToss = 1;
  pairNextRound(f);
  EXPECT_EQ(f.lines(), (Lines{{1, 5}, {6, 2}, {3, 7}, {8, 4}}));
}

// Positions 1 and 3 met: 1 takes 4 (3 and 4 change places), 2 meets 3.
TEST(SwissSearch, RoundTwoTransposesTheLowerHalf) {
  Field f;
  int a = f.add("A", 2000, 1), b = f.add("B", 1900, 1), c = f.add("C", 1800, 1), d = f.add("D", 1700, 1);
  f.colours(a, "W"), f.colours(b, "W"), f.colours(c, "B"), f.colours(d, "B");
  f.met(a, c, 1), f.met(b, d, 1);
  f.completed(1);
  pairNextRound(f);
  EXPECT_EQ(f.lines(), (Lines{{d, a}, {c, b}}));
}

// Positions 1 and 3 are both due white; position 4 is due black.
TEST(SwissSearch, ImproveColoursAndSwapWithTopHalfEnd) {
  struct Case {
    int ratingOf4;
    const char* historyOf2;
    Lines expected;
  } cases[] = {
      {1750, "WBW", {{1, 4}, {3, 2}}},  // within the limit: 4 moves up
      {1650, "WBW", {{1, 2}, {3, 4}}},  // too far: position 2 suits and takes 1
      {1650, "BWB", {{1, 3}, {2, 4}}},  // nothing suits: 1-3, the higher placed takes white
  };
  for (const Case& c : cases) {
    Field f;
    int p1 = f.add("A", 2000, 3), p2 = f.add("B", 1850, 3), p3 = f.add("C", 1800, 3), p4 = f.add("D", c.ratingOf4, 3);
    for (int i = 0; i < 4; ++i) f.withdraw(f.add("Gone" + std::to_string(i), 1000));
    f.colours(p1, "BWB"), f.colours(p2, c.historyOf2), f.colours(p3, "BWB"), f.colours(p4, "WBW");
    f.completed(3);
    pairNextRound(f);
    EXPECT_EQ(f.lines(), c.expected) << c.ratingOf4 << " " << c.historyOf2;
  }
}

TEST(SwissSearch, OddGroupDropsItsLastMember) {
  Field f;
  for (int i = 0; i < 8; ++i) f.add("P" + std::to_string(i), 2000 - 10 * i, i < 5 ? 2 : 0);
  for (int p : {1, 2, 6, 7, 8}) f.colours(p, "W");
  for (int p : {3, 4, 5}) f.colours(p, "B");
  f.completed(1);
  pairNextRound(f);
  EXPECT_EQ(f.lines(), (Lines{{3, 1}, {4, 2}, {5, 6}, {8, 7}}));  // 7 and 8 both due black: 7 is higher placed
}

TEST(SwissSearch, BlockedGroupDropsEveryMember) {
  Field f;
  int a = f.add("A", 2000, 2), b = f.add("B", 1900, 2);
  for (int i = 0; i < 4; ++i) f.add("L" + std::to_string(i), 1800 - 10 * i, 0);
  f.colours(a, "W"), f.colours(b, "B"), f.colours(3, "B"), f.colours(4, "W"), f.colours(5, "W"), f.colours(6, "B");
  f.met(a, b, 1);
  f.completed(1);
  pairNextRound(f);
  EXPECT_EQ(f.lines(), (Lines{{3, 1}, {2, 4}, {6, 5}}));
  EXPECT_TRUE(f.t().pairingWarning.empty());
}

// Round 2, A B C D in one group, B and D met: B finds nobody in the lower
// half or the upper half, so the earlier pair C-A is switched into C-B and
// D-A before anybody of the lower group is taken.
TEST(SwissSearch, SwitchWithinGroupBreaksUpAnEarlierPair) {
  Field f;
  int a = f.add("A", 2000, 2), b = f.add("B", 1900, 2), c = f.add("C", 1800, 2), d = f.add("D", 1700, 2);
  int e = f.add("E", 1600, 0), g = f.add("F", 1500, 0);
  f.colours(a, "W"), f.colours(e, "B"), f.colours(c, "B"), f.colours(g, "W"), f.colours(b, "W"), f.colours(d, "B");
  f.met(a, e, 1), f.met(c, g, 1), f.met(b, d, 1);
  f.completed(1);
  pairNextRound(f);
  EXPECT_EQ(f.lines(), (Lines{{c, b}, {d, a}, {e, g}}));
}

// P drops onto X1 X2 X3 (P and X1 both due black): X1 is held as the
// tentative partner; X2 suits in colour and is taken while his rating is
// within the limit of X1's, otherwise the scan stops and X1 is taken.
TEST(SwissSearch, DropKeepsATentativePartnerWithinTheRatingLimit) {
  struct Case {
    int ratingOfX2;
    Lines expected;
  } cases[] = {
      {1650, {{2, 1}, {5, 3}, {6, 4}}},
      {1550, {{2, 1}, {4, 3}, {5, 6}}},
  };
  for (const Case& c : cases) {
    Field f;
    int u1 = f.add("U1", 2000, 2), u2 = f.add("U2", 1900, 2), p = f.add("P", 1800, 2);
    int x1 = f.add("X1", 1700, 0), x2 = f.add("X2", c.ratingOfX2, 0), x3 = f.add("X3", 1500, 0);
    f.colours(u1, "W"), f.colours(u2, "B"), f.colours(p, "W"), f.colours(x1, "W"), f.colours(x2, "B"),
        f.colours(x3, "B");
    f.met(p, x3, 1), f.met(u1, x2, 1), f.met(u2, x1, 1);
    f.completed(1);
    pairNextRound(f);
    EXPECT_EQ(f.lines(), c.expected) << c.ratingOfX2;
  }
}

TEST(SwissSearch, ABigTeamBringsTeamTrouble) {
  // 1-4 team mates: 1 takes 6 from the lower half; 2 and 3 find nobody
  // and no earlier pair to break up, so both are paired against the rules.
  Field f;
  for (int i = 0; i < 6; ++i) f.t().at(f.add("P" + std::to_string(i), 2000 - 10 * i)).teamCode = i < 5 ? "ABC" : "XYZ";
  f.t().teamPairings = true;
  f.completed(0);
  f.t().coinToss = 1;
  pairNextRound(f);
  EXPECT_EQ(f.t().pairingWarning.str(), " Team trouble. Suggest re-pairing as a normal tournament.");
  EXPECT_EQ(f.lines(), (Lines{{1, 6}, {4, 2}, {3, 5}}));
}

TEST(ScoreGroups, ByeStrictnessChoosesTheByePlayer) {
  struct Case {
    int strictness;
    int round;
    bool lowestRatedHadBye;
    bool unratedAtBottom;
    int expected;  // rank
  } cases[] = {
      {1, 0, false, false, 11},  // all rated: the last of the ranking
      {0, 3, true, false, 10},   // relaxed: the lowest without a bye
      {0, 3, false, true, 11},   // relaxed: unrated may have it
      {1, 3, false, true, 10},   // medium: a rated player first
      {2, 3, false, true, 10},   // strict: a rated player first
  };
  for (const Case& c : cases) {
    Field f;
    f.opt().byeStrictness = std::int16_t(c.strictness);
    for (int i = 0; i < 11; ++i) f.add("P" + std::to_string(i), 2000 - 10 * i);
    if (c.unratedAtBottom) f.t().at(11).rating = 0;
    if (c.lowestRatedHadBye) f.t().at(11).hadBye = true;
    f.completed(c.round);
    pairNextRound(f);
    EXPECT_TRUE(f.t().inByeList(c.expected)) << c.strictness << " " << c.round;
    EXPECT_EQ(f.t().at(c.expected).round(c.round + 1).points, 2);
    EXPECT_EQ(f.t().pairingCount, 6);
  }
}

// Nobody rated without a bye in any group: strict gives it to the first
// candidate looked at, medium starts the byes over.
TEST(ScoreGroups, ByeWhenEveryRatedPlayerHadOne) {
  for (int strictness : {1, 2}) {
    Field f;
    f.opt().byeStrictness = std::int16_t(strictness);
    for (int i = 0; i < 5; ++i) f.t().at(f.add("P" + std::to_string(i), 2000 - 10 * i, 10 - 2 * i)).hadBye = true;
    f.completed(6);
    pairNextRound(f);
    EXPECT_TRUE(f.t().inByeList(5)) << strictness;
    EXPECT_EQ(f.t().at(1).hadBye, strictness == 2) << "other byes kept only when strict";
  }
}

// The lowest group holds an unrated player without a bye below a rated
// player who had one; the group above holds rated players without byes.
TEST(ScoreGroups, ByeSearchAndTheUnratedFallback) {
  struct Case {
    int strictness, round, expected;
  } cases[] = {
      {0, 3, 5},  // relaxed: the unrated player
      {1, 3, 5},  // medium, rounds 1-4: the unrated fallback ends the lowest group
      {1, 6, 3},  // medium later: no fallback, the next group up
      {2, 3, 3},  // strict: a rated player in any group comes first
  };
  for (const Case& c : cases) {
    Field f;
    f.opt().byeStrictness = std::int16_t(c.strictness);
    for (int i = 0; i < 3; ++i) f.add("P" + std::to_string(i), 2000 - 10 * i, 4);
    f.t().at(f.add("Had", 1970, 0)).hadBye = true;
    f.add("Unrated", 0, 0);
    f.completed(c.round);
    pairNextRound(f);
    EXPECT_TRUE(f.t().inByeList(c.expected)) << c.strictness << " round " << c.round;
    EXPECT_EQ(f.t().byeCount, 1);
    EXPECT_EQ(f.t().pairingCount, 3);
  }
}

TEST(ScoreGroups, AcceleratedDirectorByesAndCounts) {
  Field f;
  for (int i = 0; i < 20; ++i) f.add("P" + std::to_string(i), 2000 - 10 * i);
  f.t().accelerated = true;
  f.completed(0);
  pairing::prepareNextRound(f.t());
  recordBye(f.t(), 20, 1);
  pairing::PairingEngine e(f.t(), f.opt());
  pairing::buildScoreGroups(e);
  EXPECT_EQ(e.size(3), 10);
  EXPECT_EQ(e.size(1), 9);  // the director's bye is in no group
  pairing::pairOddPlayerAndPropose(e);
  EXPECT_EQ(f.t().byeCount, 2);
  EXPECT_EQ(f.t().pairingCount, 11);
  EXPECT_EQ(f.t().at(20).score, 1);
}

TEST(ScoreGroups, DoubleBlitzScoresAllHaveGroups) {
  Field f;
  for (int i = 0; i < 4; ++i) f.add("P" + std::to_string(i), 2000 - 10 * i, 52 - i);
  f.t().doubleBlitz = true;
  f.completed(13);
  pairing::prepareNextRound(f.t());
  pairing::PairingEngine e(f.t(), f.opt());
  pairing::buildScoreGroups(e);
  EXPECT_EQ(e.size(53), 1);
  EXPECT_EQ(e.size(50), 1);
}

TEST(BoardNumbers, FixedBoardsAndByesAtTheEnd) {
  struct Case {
    int start;
    std::vector<std::pair<int, int>> fixed;  // player, board
    Lines lines;
    std::vector<int> boards;
  } cases[] = {
      {1, {{3, 3}}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, {1, 3, 2, 4}},
      {5, {}, {{9, kByeMarker}, {1, 2}, {3, 4}, {5, 6}}, {5, 6, 7, 0}},
      {1, {{9, 1}}, {{9, kByeMarker}, {1, 2}, {3, 4}}, {2, 3, 0}},
      {1, {{2, 7}, {1, 4}}, {{1, 2}, {3, 4}}, {7, 1}},
  };
  for (const Case& c : cases) {
    Field f;
    for (int i = 0; i < 9; ++i) f.add("P" + std::to_string(i), 1500);
    pairing::prepareNextRound(f.t());
    f.t().nextBoardNumber = std::int16_t(c.start);
    f.t().boardAssignmentNext = 1;
    for (auto [player, board] : c.fixed)
      f.t().boardAssignments[std::size_t(f.t().boardAssignmentNext++)] = {std::int16_t(player), std::int16_t(board)};
    for (auto [w, b] : c.lines) {
      if (b == kByeMarker) {
        recordBye(f.t(), w, 2);
      } else {
        f.t().roundPairings[std::size_t(f.t().nextPairingLine++)] = {std::int16_t(w), std::int16_t(b), 0};
      }
    }
    f.t().pairingCount = std::int16_t(c.lines.size());
    pairing::assignBoardNumbers(f.t());
    pairing::moveByesToEnd(f.t());
    std::vector<int> boards;
    for (int s = 1; s <= f.t().pairingCount; ++s) boards.push_back(f.t().roundPairings[std::size_t(s)].board);
    EXPECT_EQ(boards, c.boards);
  }
}

}  // namespace
}  // namespace vk::testing
