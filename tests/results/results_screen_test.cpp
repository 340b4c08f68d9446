// The results screen driven by key scripts on tournaments built in memory.
#include <gtest/gtest.h>

#include <cstring>

#include "results/results_entries.h"
#include "testkit/test_session.h"
#include "testkit/tournament_fixture.h"

namespace vk::testing {
namespace {

constexpr char kHalf = kHalfSign;

// Eight players rated 2000, 1900, ... paired 1-5, 2-6, 3-7, 4-8 in round 2
// after a first round that everybody drew.
void eightPlayersInRoundTwo(Tournament& t) {
  for (int i = 0; i < 8; ++i) addPlayer(t, "Player " + std::string(1, char('A' + i)), 2000 - 100 * i);
  playRound(t, {{1, 5, 'D'}, {2, 6, 'D'}, {3, 7, 'D'}, {4, 8, 'D'}});
  pairRound(t, {{1, 5}, {2, 6}, {3, 7}, {4, 8}});
}

TEST(ResultEntry, ReplacingAResultCountsTheGameOnce) {
  TestSession ts("wl<Esc>");
  Tournament& t = ts.t();
  eightPlayersInRoundTwo(t);
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.resultsEntered, 1);
  EXPECT_EQ(t.at(1).round(2).points, 0);
  EXPECT_EQ(t.at(5).round(2).points, 2);
  EXPECT_EQ(t.at(1).score, 1);
  EXPECT_EQ(t.at(5).score, 3);
  EXPECT_EQ(t.at(1).cumulative[2], 1);
  EXPECT_EQ(t.at(5).cumulative[2], 3);
  EXPECT_EQ(t.at(1).round(2).resultCode, 'L');
  EXPECT_EQ(t.at(5).resultMark, '1');
  EXPECT_EQ(t.at(1).round(2).opponentRating, 1600);
  EXPECT_FALSE(t.dataSaved);
  EXPECT_EQ(ts.s().messageLine, kBlankMessage);
}

TEST(ResultEntry, KeysOnColumnBScoreTheSecondPlayer) {
  TestSession ts("<Down><Right>W<Down>d<Esc>");
  Tournament& t = ts.t();
  eightPlayersInRoundTwo(t);
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.at(6).round(2).resultCode, 'W');
  EXPECT_EQ(t.at(2).round(2).resultCode, 'L');
  EXPECT_EQ(t.at(7).round(2).resultCode, 'D');
  EXPECT_EQ(t.at(3).resultMark, kHalf);
  EXPECT_EQ(t.resultsEntered, 2);
}

TEST(ResultEntry, DoubleBlitzKeys) {
  struct Case {
    const char* keys;
    int pointsA, pointsB;
    char codeA, codeB, markA, markB;
  };
  const Case cases[] = {
      {"W", 2, 2, 'W', 'W', '1', '1'},     {"<C-D>", 3, 1, '&', 'D', '&', kHalf},
      {"<C-W>", 4, 0, '$', 'L', '2', '0'}, {"D", 1, 3, 'D', '&', kHalf, '&'},
      {"L", 0, 4, 'L', '$', '0', '2'},     {"<Right><C-W>", 0, 4, 'L', '$', '0', '2'},
  };
  for (const Case& c : cases) {
    TestSession ts(std::string(c.keys) + "<Esc>");
    Tournament& t = ts.t();
    t.doubleBlitz = true;
    addPlayer(t, "Alpha", 1800);
    addPlayer(t, "Beta", 1700);
    pairRound(t, {{1, 2}});
    results::showResultsScreen(ts.s());
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(t.at(1).round(1).points, c.pointsA);
    EXPECT_EQ(t.at(2).round(1).points, c.pointsB);
    EXPECT_EQ(t.at(1).round(1).resultCode, c.codeA);
    EXPECT_EQ(t.at(2).round(1).resultCode, c.codeB);
    EXPECT_EQ(t.at(1).resultMark, c.markA);
    EXPECT_EQ(t.at(2).resultMark, c.markB);
    EXPECT_EQ(t.roundsCompleted, 1);
  }
}

TEST(ResultEntry, ForfeitAfterADrawBlocksFurtherResults) {
  TestSession ts("dF<Enter>wlF<Enter><Right>w<Esc>");
  Tournament& t = ts.t();
  eightPlayersInRoundTwo(t);
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.at(1).round(2).resultCode, 'Z');
  EXPECT_EQ(t.at(5).round(2).resultCode, 'Z');
  EXPECT_EQ(t.at(1).round(2).points, 1);
  EXPECT_EQ(t.at(5).score, 2);
  EXPECT_EQ(t.at(1).resultMark, kHalf);
  EXPECT_EQ(t.resultsEntered, 1);
}

TEST(ResultEntry, ForfeitTurnsAWinIntoXAndF) {
  TestSession ts("<Down>lfy<Esc>");
  Tournament& t = ts.t();
  eightPlayersInRoundTwo(t);
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.at(2).round(2).resultCode, 'F');
  EXPECT_EQ(t.at(6).round(2).resultCode, 'X');
  EXPECT_EQ(t.at(6).round(2).points, 2);
}

TEST(ResultEntry, ForfeitQuestionAnsweredNoOrOnAnOpenGameChangesNothing) {
  TestSession ts("f<Space><Down>wfn<Esc>");
  Tournament& t = ts.t();
  eightPlayersInRoundTwo(t);
  const RoundEntry open = t.at(1).round(2);
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.at(1).round(2).resultCode, open.resultCode);
  EXPECT_EQ(t.at(1).round(2).points, open.points);
  EXPECT_EQ(t.at(2).round(2).resultCode, 'W');
}

TEST(ResultEntry, ForfeitOnAnOpenGameSaysAResultComesFirst) {
  TestSession asked("f");
  eightPlayersInRoundTwo(asked.t());
  EXPECT_THROW(results::showResultsScreen(asked.s()), platform::EndOfKeys);
  EXPECT_EQ(asked.row(25), "            F needs a result: enter W, D or L first.  Press any key.");
  // The key that ends the notice only ends it; the legend comes back.
  TestSession after("fw");
  eightPlayersInRoundTwo(after.t());
  EXPECT_THROW(results::showResultsScreen(after.s()), platform::EndOfKeys);
  EXPECT_EQ(after.row(25), " W=Win  D=Draw  L=Loss  F=Forfeit  S=Switch  A=Adjourn  U=Update  ESC=Main Menu");
  EXPECT_FALSE(after.t().at(1).resultEntered);
}

TEST(Switch, OnAPlayerWithAResultOnlyCancels) {
  // Mark player 2, then S on player 1 who has a result: the switch is
  // cancelled, so the W that follows is entered.
  TestSession ts("w<Down>s<Up>s<Down>w<Esc>");
  Tournament& t = ts.t();
  eightPlayersInRoundTwo(t);
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.roundPairings[1].white, 1);
  EXPECT_EQ(t.roundPairings[2].white, 2);
  EXPECT_EQ(t.at(2).round(2).opponent, 6);
  EXPECT_EQ(t.at(2).round(2).resultCode, 'W');
}

TEST(Switch, TwiceOnTheSamePlayerCancels) {
  TestSession ts("ssw<Esc>");
  Tournament& t = ts.t();
  eightPlayersInRoundTwo(t);
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.roundPairings[1].white, 1);
  EXPECT_EQ(t.at(1).round(2).resultCode, 'W');
}

TEST(Switch, ExchangesOpponentsColoursAndRatings) {
  TestSession ts("s<Down><Right>s<Esc>");  // player 1 (white, board 1) with player 6 (black, board 2)
  Tournament& t = ts.t();
  eightPlayersInRoundTwo(t);
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.roundPairings[1].white, 6);
  EXPECT_EQ(t.roundPairings[2].black, 1);
  EXPECT_EQ(t.at(6).round(2).opponent, 5);
  EXPECT_EQ(t.at(5).round(2).opponent, 6);
  EXPECT_EQ(t.at(1).round(2).opponent, 2);
  EXPECT_EQ(t.at(2).round(2).opponent, 1);
  EXPECT_EQ(t.at(6).round(2).colour, 1);
  EXPECT_EQ(t.at(1).round(2).colour, -1);
  EXPECT_EQ(t.at(5).round(2).opponentRating, 1500);
  EXPECT_EQ(t.at(2).round(2).opponentRating, 2000);
  EXPECT_EQ(t.roundPairings[1].board, 1);
}

TEST(Switch, PlayersOfOnePairingChangeColumns) {
  TestSession ts("s<Right>s<Esc>");
  Tournament& t = ts.t();
  eightPlayersInRoundTwo(t);
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.roundPairings[1].white, 5);
  EXPECT_EQ(t.roundPairings[1].black, 1);
  EXPECT_EQ(t.at(1).round(2).opponent, 5);
  EXPECT_EQ(t.at(5).round(2).colour, 1);
}

TEST(Switch, MovesTheByeAndItsPoints) {
  TestSession ts("<Down>s<Up>s<Esc>");
  Tournament& t = ts.t();
  for (const char* n : {"One", "Two", "Three"}) addPlayer(t, n, 1500);
  playRound(t, {{1, 2, 'W'}}, {3});
  pairRound(t, {{1, 3}}, {2});  // player 2 holds the bye of round 2
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.roundPairings[1].white, 2);
  EXPECT_EQ(t.roundPairings[2].white, 1);
  EXPECT_EQ(t.byeList[1], 1);
  EXPECT_EQ(t.at(1).round(2).resultCode, 'B');
  EXPECT_EQ(t.at(1).score, 4);
  EXPECT_EQ(t.at(1).cumulative[2], 4);
  EXPECT_EQ(t.at(1).round(2).opponent, 0);
  EXPECT_EQ(t.at(1).round(2).opponentRating, 0);
  EXPECT_EQ(t.at(2).score, 0);
  EXPECT_FALSE(t.at(2).resultEntered);
  EXPECT_EQ(t.at(2).resultMark, ' ');
  EXPECT_EQ(t.at(2).round(2).points, 0);
  EXPECT_EQ(t.at(2).round(2).opponent, 3);
  EXPECT_EQ(t.at(3).round(2).opponent, 2);
  EXPECT_EQ(t.roundsCompleted, 1);  // the game 2-3 is still open
}

TEST(Switch, WhilePendingNoKeyGivesAResult) {
  // Marked player 1 would otherwise be adjourned, then carried off by the
  // switch with the adjournment's points but not its score.
  TestSession ts("sAww<Down>s<Up>w<Esc>");
  Tournament& t = ts.t();
  for (int i = 0; i < 6; ++i) addPlayer(t, "Player " + std::string(1, char('A' + i)), 2000 - 100 * i);
  pairRound(t, {{1, 4}, {2, 5}, {3, 6}});
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.adjournedCount, 0);
  EXPECT_EQ(t.roundPairings[1].white, 2);
  EXPECT_EQ(t.roundPairings[2].white, 1);
  EXPECT_EQ(t.resultsEntered, 1);
  for (int p = 1; p <= 6; ++p) {
    SCOPED_TRACE(p);
    EXPECT_EQ(t.at(p).score, t.at(p).round(1).points);
    EXPECT_EQ(t.at(p).cumulative[1], t.at(p).score);
  }
  EXPECT_EQ(t.at(2).round(1).resultCode, 'W');
  EXPECT_EQ(t.at(4).round(1).resultCode, 'L');
  EXPECT_FALSE(t.at(1).resultEntered);
  EXPECT_EQ(t.at(1).resultMark, ' ');
}

TEST(Switch, WhilePendingUpdateDoesNotSettleAdjournments) {
  TestSession ts("<Down>aww<Up>sud<Enter><Esc>");
  Tournament& t = ts.t();
  for (int i = 0; i < 6; ++i) addPlayer(t, "Player " + std::string(1, char('A' + i)), 2000 - 100 * i);
  pairRound(t, {{1, 4}, {2, 5}, {3, 6}});
  ASSERT_NO_THROW(results::showResultsScreen(ts.s()));
  EXPECT_EQ(t.adjournedCount, 1);
  EXPECT_EQ(t.at(2).score, 2);
  EXPECT_EQ(t.at(5).score, 2);
}

// Runs the screen until the script runs out, leaving the screen as drawn.
void runUntilKeysEnd(TestSession& ts) { EXPECT_THROW(results::showResultsScreen(ts.s()), platform::EndOfKeys); }

TEST(Screen, ShowsRowsHeaderAndLegend) {
  TestSession ts;
  Tournament& t = ts.t();
  for (const char* n : {"One", "Two", "Three"}) addPlayer(t, n, 1500);
  pairRound(t, {{1, 2}}, {3});
  t.useBoardNumbers = true;
  runUntilKeysEnd(ts);
  EXPECT_EQ(ts.row(1), "             White           round  1          Black                 Board");
  EXPECT_EQ(ts.row(3), "║      1 [ ] One                         2 [ ] Two                     1       ║");
  EXPECT_EQ(ts.row(4), "║      3 [1] Three                             bye                             ║");
  EXPECT_EQ(ts.row(25), " W=Win  D=Draw  L=Loss  F=Forfeit  S=Switch  A=Adjourn  U=Update  ESC=Main Menu");
}

// The header and legend of each mode, and the cells with team codes. A
// row is the frame, one blank, cell A, three blanks, cell B, the board in 5,
// blanks to column 79 and the frame.
TEST(Screen, HeaderLegendAndCellsOfEachMode) {
  const std::string side = "\u2551";
  auto fill = [](std::string text) { return text + std::string(77 - text.size(), ' '); };
  auto name = [](const char* n) { return n + std::string(20 - std::strlen(n), ' '); };
  const std::string bye = "           bye            ";
  struct Case {
    const char* what;
    bool teamStyle, doubleBlitz;
    std::string header, legend, gameRow, byeRow;
  };
  const Case cases[] = {
      {"team", true, false, "                White           round  1             Black                Board",
       " W=Win  D=Draw  L=Loss  F=Forfeit  S=Switch  A=Adjourn  U=Update  ESC=Main Menu",
       side + " " + fill("(ABC)   1 [ ] " + name("One") + "   (XY )   2 [ ] " + name("Two") + "    1") + side,
       side + " " + fill("(ABC)   3 [1] " + name("Three") + "   " + "   " + bye) + side},
      {"double blitz", false, true, "          Player A           round  1       Player B                 Board",
       "   Ctl-W=2   Ctl-D=1\u00bd (\"&\")    W=1    D=\u00bd    L=0    S=Switch    ESC=Main Menu",
       side + " " + fill("     1 [ ] " + name("One") + "        2 [ ] " + name("Two") + "    1") + side,
       side + " " + fill("     3 [1] " + name("Three") + "   " + bye) + side},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSession ts;
    Tournament& t = ts.t();
    for (const char* n : {"One", "Two", "Three"}) addPlayer(t, n, 1500);
    t.teamStyle = c.teamStyle;
    t.doubleBlitz = c.doubleBlitz;
    t.at(1).teamCode = "ABC";
    t.at(2).teamCode = "XY ";
    t.at(3).teamCode = "ABC";
    pairRound(t, {{1, 2}}, {3});
    t.useBoardNumbers = true;
    runUntilKeysEnd(ts);
    EXPECT_EQ(ts.row(1), c.header);
    EXPECT_EQ(ts.row(25), c.legend);
    EXPECT_EQ(ts.row(3), c.gameRow);
    EXPECT_EQ(ts.row(4), c.byeRow);
  }
}

TEST(Screen, NoRoundPaired) {
  TestSession ts;
  addPlayer(ts.t(), "One", 1500);
  results::showResultsScreen(ts.s());
  EXPECT_EQ(ts.s().messageLine, "No data to show.");
}

TEST(Screen, PagingWithFortyFivePairings) {
  TestSession ts("<Down*4><PgDn>w<PgDn>w<PgUp><PgUp>w<Esc>");
  Tournament& t = ts.t();
  std::vector<Game> games;
  for (int i = 1; i <= 90; ++i) addPlayer(t, "P" + std::to_string(i), 1000);
  for (int g = 0; g < 45; ++g) games.push_back({2 * g + 1, 2 * g + 2});
  pairRound(t, games);
  results::showResultsScreen(ts.s());
  // Row 5 of the page: pairing 25 after one PgDn, 30 after two, 5 after two PgUp.
  EXPECT_EQ(t.at(49).round(1).resultCode, 'W');
  EXPECT_EQ(t.at(59).round(1).resultCode, 'W');
  EXPECT_EQ(t.at(9).round(1).resultCode, 'W');
  EXPECT_EQ(t.resultsEntered, 3);
}

TEST(Screen, PageDownShowsTheRightPairings) {
  TestSession ts("<Down*4><PgDn><PgDn>");
  Tournament& t = ts.t();
  std::vector<Game> games;
  for (int i = 1; i <= 90; ++i) addPlayer(t, "P" + std::to_string(i), 1000);
  for (int g = 0; g < 45; ++g) games.push_back({2 * g + 1, 2 * g + 2});
  pairRound(t, games);
  runUntilKeysEnd(ts);
  // The last page shows pairings 26..45: row 1 holds players 51 and 52.
  EXPECT_NE(ts.row(3).find("51 [ ] P51"), std::string::npos) << ts.screen();
  EXPECT_NE(ts.row(22).find("89 [ ] P89"), std::string::npos) << ts.screen();
}

TEST(Completion, CountedOnlyWhenEveryResultIsInAndOnce) {
  TestSession ts("<Esc>");
  Tournament& t = ts.t();
  eightPlayersInRoundTwo(t);
  for (int g = 1; g <= 3; ++g) recordGame(t, {g, g + 4, 'D'});
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.roundsCompleted, 1);
  EXPECT_FALSE(t.roundComplete);
  ts.keys("<Down*3>w<Esc>");
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.roundsCompleted, 2);
  EXPECT_TRUE(t.roundComplete);
  EXPECT_FALSE(t.completionPending);
  ts.keys("<Esc>");
  results::showResultsScreen(ts.s());
  EXPECT_EQ(t.roundsCompleted, 2);
}

}  // namespace
}  // namespace vk::testing
