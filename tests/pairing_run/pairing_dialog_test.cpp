// The F5 run driven by key scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pairing_run/pairing_entries.h"
#include "testkit/test_session.h"

namespace vk::testing {
namespace {

void addField(Tournament& t, int count) {
  for (int i = 0; i < count; ++i) addPlayer(t, "Player" + std::to_string(1000 + i) + ", A", 2400 - i);
}

// Round 1 paired fully automatically and every result in.
void completeRoundOne(TestSession& ts) {
  ts.keys("yy");
  pairing_run::makePairings(ts.s());
  Tournament& t = ts.t();
  ASSERT_EQ(t.roundsPaired, 1);
  for (int s = 1; s <= t.pairingCount; ++s) {
    const Pairing& line = t.roundPairings[std::size_t(s)];
    if (line.black <= 0) continue;
    t.at(line.white).round(1).points = 2;
    t.at(line.white).round(1).resultCode = 'W';
    t.at(line.white).score = 2;
    t.at(line.black).round(1).resultCode = 'L';
    ++t.resultsEntered;
  }
  for (int p = 1; p <= t.playerCount; ++p) t.at(p).cumulative[1] = t.at(p).score;
}

// The engine orders the players by score and twice the rating; the cross
// table sorted by standings goes by those values until the next standings.
// Slots past the roster keep theirs.
TEST(PairingDialog, LeavesTheRatingsAsTheTieBreaksLastSeen) {
  TestSession ts;
  addField(ts.t(), 7);
  ts.s().lastTieBreaks.fill(5);
  completeRoundOne(ts);
  for (int p = 1; p <= 7; ++p) EXPECT_EQ(ts.s().lastTieBreaks[std::size_t(p)], 2 * ts.t().at(p).rating) << p;
  EXPECT_EQ(ts.s().lastTieBreaks[8], 5);
  ts.s().resetTournament();
  EXPECT_EQ(ts.s().lastTieBreaks[1], 0) << "a fresh tournament starts with none";
}

TEST(PairingDialog, EveryQuestionOfRoundOneAnswered) {
  TestSession ts("ny<Enter>nnny<Enter><Enter><Enter><Enter>");
  addField(ts.t(), 7);
  pairing_run::makePairings(ts.s());
  EXPECT_EQ(ts.s().messageLine, "Pairs set.");
  EXPECT_EQ(ts.t().roundsPaired, 1);
  EXPECT_EQ(ts.t().pairingCount, 4);
  EXPECT_EQ(ts.t().roundPairings[4].black, kByeMarker);  // the bye moved to the end
  EXPECT_EQ(ts.t().roundPairings[1].board, 1);
  EXPECT_EQ(ts.keysLeft(), 0u);
}

TEST(PairingDialog, StartingBoardAndAFixedBoard) {
  // Starting board 5, the player of rank 2 fixed at board 5: the first game
  // skips the fixed number, the second takes it.
  TestSession ts("ny5<Enter>y2<Enter>5<Enter><Esc>nny<Enter><Enter><Enter><Enter>");
  addField(ts.t(), 8);
  pairing_run::makePairings(ts.s());
  ASSERT_EQ(ts.s().messageLine, "Pairs set.");
  ASSERT_EQ(ts.t().pairingCount, 4);
  std::vector<int> boards, whites;
  for (int line = 1; line <= 4; ++line) {
    const Pairing& p = ts.t().roundPairings[std::size_t(line)];
    boards.push_back(p.board);
    whites.push_back(std::min(p.white, p.black));
  }
  EXPECT_EQ(whites, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(boards, (std::vector<int>{6, 5, 7, 8}));
  EXPECT_EQ(ts.keysLeft(), 0u);
}

TEST(PairingDialog, RefusalsOfTheRoundChecks) {
  struct Case {
    int players, roundsPaired, resultsEntered;
    const char* message;
  } cases[] = {
      {0, 0, 0, "No players to pair."},
      {6, 1, 0, "Not all entries from previous rounds are in yet."},
      {6, 14, 3, "Fourteen rounds is the maximum."},
  };
  for (const Case& c : cases) {
    TestSession ts;
    addField(ts.t(), c.players);
    ts.t().roundsPaired = std::int16_t(c.roundsPaired);
    ts.t().resultsEntered = std::int16_t(c.resultsEntered);
    pairing_run::makePairings(ts.s());
    EXPECT_EQ(ts.s().messageLine, c.message);
    EXPECT_EQ(ts.t().roundsPaired, c.roundsPaired);
  }
}

// A bye granted and then No at "Ready": everything as before F5.
TEST(PairingDialog, CancelAfterAByeRestoresTheTournament) {
  TestSession ts;
  addField(ts.t(), 8);
  completeRoundOne(ts);
  Tournament& t = ts.t();
  auto pairingsBefore = t.roundPairings;
  auto byesBefore = t.byeList;
  int byeListNextBefore = t.byeListNext, byeCountBefore = t.byeCount;
  int scoreBefore = t.at(3).score;
  ts.keys(
      "nn"
      "n"
      "y3<Enter>Hy<Enter>"
      "n");
  pairing_run::makePairings(ts.s());
  EXPECT_EQ(ts.s().messageLine, "Pairings cancelled.");
  EXPECT_EQ(t.at(3).score, scoreBefore);
  EXPECT_FALSE(t.at(3).hadBye);
  EXPECT_EQ(t.byeList, byesBefore);
  EXPECT_EQ(t.byeListNext, byeListNextBefore);
  EXPECT_EQ(t.byeCount, byeCountBefore);
  for (int s = 1; s <= kMaxPairings; ++s) {
    EXPECT_EQ(t.roundPairings[std::size_t(s)].white, pairingsBefore[std::size_t(s)].white);
    EXPECT_EQ(t.roundPairings[std::size_t(s)].black, pairingsBefore[std::size_t(s)].black);
  }
  EXPECT_EQ(t.roundsPaired, 1);
  // The next run pairs round 2 as if nothing had happened.
  ts.keys("yy");
  pairing_run::makePairings(ts.s());
  EXPECT_EQ(ts.s().messageLine, "Pairs set.");
  EXPECT_EQ(t.roundsPaired, 2);
}

TEST(PairingDialog, BackingOutBeforeAnythingWasAccepted) {
  const char* scripts[] = {
      "<Esc>",           // automatic pairings?
      "n<Esc>",          // board numbers?
      "ny<Enter><Esc>",  // board assignments?
      "nn<Esc>",         // any pairings?
      "nnny<Enter>",     // an empty first bye entry
      "nnnn<Esc>",       // ready?
  };
  for (const char* keys : scripts) {
    TestSession ts(keys);
    addField(ts.t(), 6);
    pairing_run::makePairings(ts.s());
    EXPECT_EQ(ts.s().messageLine, "Pairings cancelled.") << keys;
    EXPECT_EQ(ts.t().roundsPaired, 0) << keys;
    EXPECT_EQ(ts.keysLeft(), 0u) << keys;
  }
}

TEST(PairingDialog, BackingOutAfterTheCheckLeavesNoCompletionPending) {
  // Every result of round 1 is in but the results screen was never left:
  // the run counts the round, and backing out must not leave it to be
  // counted a second time.
  TestSession ts;
  addField(ts.t(), 6);
  completeRoundOne(ts);
  ASSERT_TRUE(ts.t().completionPending);
  ts.keys("<Esc>");
  pairing_run::makePairings(ts.s());
  EXPECT_EQ(ts.s().messageLine, "Pairings cancelled.");
  EXPECT_EQ(ts.t().roundsCompleted, 1);
  EXPECT_EQ(ts.t().roundsPaired, 1);
  EXPECT_FALSE(ts.t().completionPending);
}

// The script ends at the pause, so the screen shows the refusal.
std::string screenAtPause(TestSession& ts) {
  EXPECT_THROW(pairing_run::makePairings(ts.s()), platform::EndOfKeys);
  return ts.screen();
}

TEST(PairingDialog, RefusedPicks) {
  struct Case {
    const char* keys;
    const char* text;
  } cases[] = {
      {"nny1<Enter>1<Enter>", "Invalid choice.  Press any key."},
      {"nnny99<Enter>", "Invalid pick.  Press any key."},
  };
  for (const Case& c : cases) {
    TestSession ts(c.keys);
    addField(ts.t(), 6);
    EXPECT_NE(screenAtPause(ts).find(c.text), std::string::npos) << c.keys;
  }
}

TEST(PairingDialog, DirectorPairIsKeptAndColoursFollow) {
  TestSession ts("nnyy1<Enter>6<Enter>y<Esc>ny<Enter><Enter><Enter><Enter>");
  addField(ts.t(), 6);
  pairing_run::makePairings(ts.s());
  EXPECT_EQ(ts.s().messageLine, "Pairs set.");
  EXPECT_EQ(ts.t().roundPairings[1].white, 1);
  EXPECT_EQ(ts.t().roundPairings[1].black, 6);
  EXPECT_EQ(ts.t().pairingCount, 3);
}

TEST(PairingDialog, ADirectorPairTheLastResortBreaksIsReported) {
  // 3 is a computer and 4 will not play one: the last resort takes the
  // director's pair 1-2 apart to pair them.
  TestSession ts("nnyy1<Enter>2<Enter>y<Esc>ny<Enter><Enter><Enter><Enter>");
  Tournament& t = ts.t();
  addField(t, 4);
  t.at(3).status = kIsComputer;
  t.at(4).status = kRefusesComputers;
  pairing_run::makePairings(ts.s());
  ASSERT_EQ(t.roundsPaired, 1);
  ASSERT_NE(t.at(1).round(1).opponent, 2) << "the scenario no longer breaks the pair";
  EXPECT_EQ(ts.s().messageLine, "Pairs set. Director pair broken.");
}

TEST(PairingDialog, TheRankPromptShowsTheCursorBeforeTheFirstKey) {
  TestSession ts("nny");
  addField(ts.t(), 4);
  ts.con().hideCursor();
  std::string screen = screenAtPause(ts);
  EXPECT_NE(screen.find("Enter rank of white player:"), std::string::npos);
  EXPECT_TRUE(ts.con().video().cursorVisible);
}

TEST(PairingDialog, AByeWithoutRoomSaysSo) {
  TestSession ts("nnny1<Enter>");
  addField(ts.t(), kMaxPlayers);
  std::string screen = screenAtPause(ts);
  EXPECT_NE(screen.find("No room for another bye.  Press any key."), std::string::npos);
  EXPECT_EQ(ts.t().byeCount, 0);
}

TEST(PairingDialog, TheTwoHundredthByeIsTheLast) {
  std::string keys = "nnny";
  for (int rank = 1; rank <= 200; ++rank) keys += std::to_string(rank) + "<Enter>Fy";
  TestSession ts(keys);
  addField(ts.t(), 400);
  std::string screen = screenAtPause(ts);
  EXPECT_NE(screen.find("That was the last bye allowed. Press any key."), std::string::npos);
  EXPECT_EQ(ts.t().byeCount, 200);
}

// The last resort before any pair was made: the natural pair, and the
// warning for the kind of tournament.
TEST(SwissSearch, LastResortWithNoPairMadeYet) {
  struct Case {
    bool teamPairings;
    const char* message;
  } cases[] = {
      {true, "Pairs set. Team trouble.  Suggest re-pairing as a normal tournament."},
      {false, "Pairs set. Unable to maintain Swiss system rules."},
  };
  for (const Case& c : cases) {
    TestSession ts("yy");
    Tournament& t = ts.t();
    int a = addPlayer(t, "A", 2000), b = addPlayer(t, "B", 1900);
    t.at(a).teamCode = t.at(b).teamCode = "ABC";
    t.at(a).status = std::uint8_t(c.teamPairings ? kPlaysComputers : kIsComputer);
    t.at(b).status = std::uint8_t(c.teamPairings ? kPlaysComputers : kRefusesComputers);
    t.teamPairings = c.teamPairings;
    pairing_run::makePairings(ts.s());
    EXPECT_EQ(ts.s().messageLine, c.message);
    EXPECT_EQ(t.pairingCount, 1);
  }
}

}  // namespace
}  // namespace vk::testing
