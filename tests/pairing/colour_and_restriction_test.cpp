#include <gtest/gtest.h>

#include "model/round_plan.h"
#include "pairing/colour_allocation.h"
#include "pairing/restrictions.h"
#include "pairing/score_groups.h"
#include "testkit/field_builder.h"

namespace vk::testing {
namespace {

TEST(ColourPreference, HistoriesCondenseToOneNumber) {
  struct Case {
    const char* history;
    int expected;
  } cases[] = {
      {"W", 3},  {"-", 0},    {"WBW", 4},   {"WW", 60},   {"BWWBB", -40},
      {"W-", 4}, {"W-B", -1}, {"BBB", -90}, {"WBWW", 60}, {"WBBW", 1},
  };
  for (const Case& c : cases) {
    Field f;
    int p = f.add("A", 1500);
    f.colours(p, c.history);
    f.completed(int(std::string(c.history).size()));
    pairing::computeColourPreferences(f.t());
    EXPECT_EQ(f.t().at(p).colourPreference, c.expected) << c.history;
  }
}

TEST(ColourAllocation, TiesAndOppositeNeeds) {
  struct Case {
    int prefA, prefB, scoreA, scoreB, ratingA, ratingB;
    bool aWhite;
  } cases[] = {
      {0, 0, 0, 0, 1500, 1500, true},       // no needs: a takes white
      {0, -3, 0, 0, 1500, 1500, false},     // b due white
      {4, 0, 0, 0, 1500, 1500, false},      // a due black
      {-3, 3, 0, 0, 1500, 1500, true},      // opposite needs
      {-40, -40, 2, 2, 1500, 1500, true},   // equal: the one passed first is higher placed
      {-40, -40, 2, 4, 1500, 1500, false},  // equal: the higher score takes the white both want
      {40, 40, 2, 2, 1400, 1500, true},     // both due black, b higher rated takes black
      {-4, -40, 0, 0, 1500, 1500, false},   // the stronger need takes white
      {60, 4, 0, 0, 1500, 1500, false},
  };
  for (const Case& c : cases) {
    Field f;
    int a = f.add("A", c.ratingA, c.scoreA), b = f.add("B", c.ratingB, c.scoreB);
    f.completed(3);
    pairing::prepareNextRound(f.t());
    f.t().at(a).colourPreference = std::int16_t(c.prefA);
    f.t().at(b).colourPreference = std::int16_t(c.prefB);
    pairing::PairingEngine e(f.t(), f.opt());
    pairing::allocateColours(e, a, b);
    EXPECT_EQ(f.t().roundPairings[1].white, c.aWhite ? a : b) << c.prefA << " " << c.prefB;
    EXPECT_EQ(f.t().at(a).round(4).opponent, b);
  }
}

// Round 1: colours alternate from the coin toss, counted after director
// pairs; a director bye takes a line but does not shift the alternation.
TEST(ColourAllocation, RoundOneFollowsTheCoinToss) {
  enum class Before { Nothing, DirectorPair, DirectorBye };
  for (int toss = 0; toss <= 1; ++toss)
    for (Before before : {Before::Nothing, Before::DirectorPair, Before::DirectorBye}) {
      bool directorPair = before == Before::DirectorPair;
      Field f;
      int players = before == Before::DirectorBye ? 11 : 10;
      for (int i = 0; i < players; ++i) f.add("P" + std::to_string(i) + ", X", 2000 - 10 * i);
      f.completed(0);
      f.t().coinToss = std::int16_t(toss);
      pairing::prepareNextRound(f.t());
      if (directorPair) {
        recordGame(f.t(), 9, 10);
        f.t().at(9).forcedPairing = f.t().at(10).forcedPairing = true;
      }
      if (before == Before::DirectorBye) recordBye(f.t(), 11, 2);  // moved to the end afterwards
      pairing::PairingEngine e(f.t(), f.opt());
      pairing::runPairingEngine(e);
      int first = directorPair ? 2 : 1;
      bool firstNamedWhite = (first % 2) == toss;
      EXPECT_EQ(f.t().roundPairings[std::size_t(first)].white, firstNamedWhite ? 1 : (directorPair ? 5 : 6))
          << toss << int(before);
      EXPECT_EQ(f.t().roundPairings[std::size_t(first + 1)].white, firstNamedWhite ? (directorPair ? 6 : 7) : 2)
          << toss << int(before);
    }
}

TEST(Restrictions, WhoMayNotMeet) {
  struct Case {
    const char* nameA;
    const char* nameB;
    const char* clubA;
    const char* clubB;
    const char* teamA;
    const char* teamB;
    int statusA, statusB, round, prefA, prefB;
    bool clubsIgnored, teamPairings, metBefore;
    bool forbidden;
  } cases[] = {
      {"Doe, Ann", "Doe, Bob", "", "", "   ", "   ", 0, 0, 0, 0, 0, true, false, false, true},
      {"Doe, Ann", "Doe, Bob", "", "", "   ", "   ", 0, 0, 1, 0, 0, true, false, false, false},
      {"GM Roe", "GM Poe", "", "", "   ", "   ", 0, 0, 0, 0, 0, true, false, false, false},
      {" \tDoe,Ann", "Doe Bob", "", "", "   ", "   ", 0, 0, 0, 0, 0, true, false, false, true},
      {"doe, Ann", "Doe, Bob", "", "", "   ", "   ", 0, 0, 0, 0, 0, true, false, false, false},
      {"A, A", "B, B", "Club", "Club", "   ", "   ", 0, 0, 0, 0, 0, false, false, false, true},
      {"A, A", "B, B", "Club", "Club", "   ", "   ", 0, 0, 1, 0, 0, false, false, false, false},
      {"A, A", "B, B", "", "", "   ", "   ", 0, 0, 0, 0, 0, false, false, false, false},
      {"A, A", "B, B", "Club", "Club", "   ", "   ", 0, 0, 0, 0, 0, true, false, false, false},
      {"A, A", "B, B", "", "", "XYZ", "XYZ", 0, 0, 3, 0, 0, true, true, false, true},
      {"A, A", "B, B", "", "", "   ", "   ", 0, 0, 3, 0, 0, true, true, false, false},
      {"A, A", "B, B", "", "", "XYZ", "XYZ", 0, 0, 3, 0, 0, true, false, false, false},
      {"A, A", "B, B", "", "", "   ", "   ", 2, 1, 3, 0, 0, true, false, false, true},
      {"A, A", "B, B", "", "", "   ", "   ", 11, 12, 0, 0, 0, true, false, false, true},
      {"A, A", "B, B", "", "", "   ", "   ", 2, 2, 3, 0, 0, true, false, false, false},
      {"A, A", "B, B", "", "", "   ", "   ", 2, 0, 3, 0, 0, true, false, false, false},
      {"A, A", "B, B", "", "", "   ", "   ", 0, 0, 4, 0, 0, true, false, true, true},
      {"A, A", "B, B", "", "", "   ", "   ", 0, 0, 4, 60, 4, true, false, false, false},
      {"A, A", "B, B", "", "", "   ", "   ", 0, 0, 4, 60, 40, true, false, false, true},
      {"A, A", "B, B", "", "", "   ", "   ", 0, 0, 4, -90, -4, true, false, false, true},
      {"A, A", "B, B", "", "", "   ", "   ", 0, 0, 4, -40, 40, true, false, false, false},
      {"A, A", "B, B", "", "", "   ", "   ", 0, 0, 4, 60, 5, true, false, false, false},   // 300: not yet
      {"A, A", "B, B", "", "", "   ", "   ", 0, 0, 4, -43, -7, true, false, false, true},  // 301
      {"A, A", "B, B", "", "", "", "", 0, 0, 3, 0, 0, true, true, false, false},
  };
  for (const Case& c : cases) {
    Field f;
    int a = f.add(c.nameA, 1500), b = f.add(c.nameB, 1500);
    f.t().at(a).club = c.clubA;
    f.t().at(b).club = c.clubB;
    f.t().at(a).teamCode = c.teamA;
    f.t().at(b).teamCode = c.teamB;
    f.t().at(a).status = std::uint8_t(c.statusA);
    f.t().at(b).status = std::uint8_t(c.statusB);
    f.t().at(a).colourPreference = std::int16_t(c.prefA);
    f.t().at(b).colourPreference = std::int16_t(c.prefB);
    f.t().clubsIgnored = c.clubsIgnored;
    f.t().teamPairings = c.teamPairings;
    f.completed(c.round);
    if (c.metBefore) f.met(a, b, 3);
    EXPECT_EQ(pairing::mayNotPair(f.t(), a, b), c.forbidden) << c.nameA << "/" << c.nameB << " round " << c.round;
    Options opt;
    pairing::PairingEngine keyed(f.t(), opt);
    EXPECT_EQ(keyed.mayNotPair(a, b), c.forbidden) << "keyed: " << c.nameA << "/" << c.nameB << " round " << c.round;
  }
  Field f;
  int a = f.add("A", 1500);
  EXPECT_TRUE(pairing::mayNotPair(f.t(), a, a));
  EXPECT_TRUE(pairing::mayNotPair(f.t(), a, kByeMarker));
}

}  // namespace
}  // namespace vk::testing
