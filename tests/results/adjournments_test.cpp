// Adjourned games: provisional scoring from the results screen and the
// settlement on the "Previously-adjourned games." screen.
#include <gtest/gtest.h>

#include "results/results_entries.h"
#include "testkit/test_session.h"
#include "testkit/tournament_fixture.h"

namespace vk::testing {
namespace {

void sixPlayers(Tournament& t) {
  for (int i = 0; i < 6; ++i) addPlayer(t, "Player " + std::string(1, char('A' + i)), 2000 - 100 * i);
}

TEST(Adjournment, BothForAWinThenADrawCorrectsEveryLaterCumulative) {
  TestSession ts("aww<Esc>");
  Tournament& t = ts.t();
  sixPlayers(t);
  playRound(t, {{1, 4, 'D'}, {2, 5, 'D'}, {3, 6, 'D'}});
  pairRound(t, {{1, 4}, {2, 5}, {3, 6}});
  recordGame(t, {2, 5, 'W'});
  recordGame(t, {3, 6, 'L'});
  results::showResultsScreen(ts.s());
  ASSERT_EQ(t.adjournedCount, 1);
  EXPECT_EQ(t.adjournments[1].firstPlayer, 1);
  EXPECT_EQ(t.adjournments[1].secondPlayer, 4);
  EXPECT_EQ(t.adjournments[1].round, 2);
  EXPECT_EQ(t.at(1).cumulative[2], 3);
  EXPECT_EQ(t.at(4).cumulative[2], 3);
  EXPECT_EQ(t.roundsCompleted, 2);  // provisionally scored, so the round completes

  playRound(t, {{1, 2, 'W'}, {4, 3, 'D'}, {5, 6, 'L'}});
  pairRound(t, {{1, 3}, {4, 2}, {5, 6}});
  recordGame(t, {1, 3, 'D'});
  ASSERT_EQ(t.roundsCompleted, 3);
  int entered = t.resultsEntered;
  ts.keys("ud<Enter><Esc>");
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.adjournedCount, 0);
  // Player 1: 1, then 2 (not 3) after round 2, 4 after round 3, 5 after round 4.
  EXPECT_EQ(t.at(1).cumulative[2], 2);
  EXPECT_EQ(t.at(1).cumulative[3], 4);
  EXPECT_EQ(t.at(1).cumulative[4], 5);
  EXPECT_EQ(t.at(1).score, 5);
  EXPECT_EQ(t.at(4).cumulative[2], 2);
  EXPECT_EQ(t.at(4).cumulative[3], 3);
  EXPECT_EQ(t.at(4).score, 3);
  EXPECT_EQ(t.at(1).round(2).resultCode, 'D');
  EXPECT_EQ(t.at(4).round(2).points, 1);
  EXPECT_EQ(t.at(1).resultMark, kHalfSign);  // round 4's mark stays
  EXPECT_EQ(t.at(2).cumulative[2], 3);       // nobody else changes
  EXPECT_EQ(t.resultsEntered, entered);
}

TEST(Adjournment, WinOnTheSecondPlayerAndMarksOfTheCurrentRound) {
  TestSession ts("add<Down>wadd<Esc>");
  Tournament& t = ts.t();
  sixPlayers(t);
  pairRound(t, {{1, 4}, {2, 5}, {3, 6}});
  results::showResultsScreen(ts.s());
  // The game 2-5 already had a result: it is taken out and counted once.
  EXPECT_EQ(t.resultsEntered, 2);
  EXPECT_EQ(t.at(2).score, 1);
  EXPECT_EQ(t.at(5).score, 1);
  ASSERT_EQ(t.adjournedCount, 2);

  ts.keys("u<Right>w<Enter><Esc><Esc>");
  results::showResultsScreen(ts.s());
  ASSERT_EQ(t.adjournedCount, 1);
  EXPECT_EQ(t.adjournments[1].firstPlayer, 2);
  EXPECT_EQ(t.at(1).round(1).resultCode, 'L');
  EXPECT_EQ(t.at(4).round(1).resultCode, 'W');
  EXPECT_EQ(t.at(4).score, 2);
  EXPECT_EQ(t.at(1).score, 0);
  EXPECT_EQ(t.at(1).resultMark, '0');
  EXPECT_EQ(t.at(4).resultMark, '1');
  EXPECT_EQ(t.resultsEntered, 2);
}

TEST(Adjournment, AnAdjournedPairingTakesNoResultUntilSettled) {
  TestSession ts("awdwld<Esc>");
  Tournament& t = ts.t();
  sixPlayers(t);
  pairRound(t, {{1, 4}, {2, 5}, {3, 6}});
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.at(1).round(1).resultCode, 'W');
  EXPECT_EQ(t.at(4).round(1).resultCode, 'D');
  EXPECT_EQ(t.at(1).score, 2);
  EXPECT_EQ(t.at(4).score, 1);
}

TEST(Adjournment, EscAtTheSecondQuestionChangesNothing) {
  TestSession ts("lad<Esc><Esc>");
  Tournament& t = ts.t();
  sixPlayers(t);
  pairRound(t, {{1, 4}, {2, 5}, {3, 6}});
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.adjournedCount, 0);
  EXPECT_EQ(t.at(1).round(1).resultCode, 'L');
  EXPECT_EQ(t.at(4).score, 2);
}

TEST(Adjournment, SettlingTheLastOfThreeMovesTheCursorUp) {
  TestSession ts("awd<Down>awd<Down>awd<Esc>");
  Tournament& t = ts.t();
  sixPlayers(t);
  pairRound(t, {{1, 4}, {2, 5}, {3, 6}});
  results::showResultsScreen(ts.s());
  ASSERT_EQ(t.adjournedCount, 3);
  // Settle line 3, then W lands on line 2 (players 2 and 5).
  ts.keys("u<Down*2>d<Enter>w<Enter><Esc><Esc>");
  results::showResultsScreen(ts.s());
  ASSERT_EQ(t.adjournedCount, 1);
  EXPECT_EQ(t.adjournments[1].firstPlayer, 1);
  EXPECT_EQ(t.at(3).round(1).resultCode, 'D');
  EXPECT_EQ(t.at(2).round(1).resultCode, 'W');
  EXPECT_EQ(t.at(5).round(1).resultCode, 'L');
}

TEST(Adjournment, AnsweringNoKeepsTheEntry) {
  TestSession ts("aww<Esc>");
  Tournament& t = ts.t();
  sixPlayers(t);
  pairRound(t, {{1, 4}, {2, 5}, {3, 6}});
  results::showResultsScreen(ts.s());
  ts.keys("uwn<Esc><Esc>");
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.adjournedCount, 1);
  EXPECT_EQ(t.at(1).score, 2);
  EXPECT_EQ(t.at(4).score, 2);
}

TEST(Adjournment, AFullTableIsRefused) {
  TestSession ts("a");
  Tournament& t = ts.t();
  sixPlayers(t);
  pairRound(t, {{1, 4}, {2, 5}, {3, 6}});
  t.adjournedCount = kMaxAdjournments;
  EXPECT_THROW(results::showResultsScreen(ts.s()), platform::EndOfKeys);
  EXPECT_EQ(ts.row(25), "               Cannot hold any more adjournments.  Press any key.");
  EXPECT_EQ(t.adjournedCount, kMaxAdjournments);
  EXPECT_EQ(t.resultsEntered, 0);
}

TEST(Adjournment, UpdateScreenLayout) {
  TestSession ts("aww<Down>adwu");
  Tournament& t = ts.t();
  sixPlayers(t);
  pairRound(t, {{1, 4}, {2, 5}, {3, 6}});
  EXPECT_THROW(results::showResultsScreen(ts.s()), platform::EndOfKeys);
  EXPECT_EQ(ts.row(1), "                          Previously-adjourned games.");
  EXPECT_EQ(ts.row(3), "     ║   1 [ ] Player A                 4 [ ] Player D                 ║");
  EXPECT_EQ(ts.row(4), "     ║   2 [ ] Player B                 5 [ ] Player E                 ║");
  EXPECT_EQ(ts.row(25), "              W = Win     D = Draw     L = Loss       ESC = quit");
}

}  // namespace
}  // namespace vk::testing
