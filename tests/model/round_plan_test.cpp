// A planned round written onto the tournament, and one result entered.
#include <gtest/gtest.h>

#include <memory>

#include "model/round_plan.h"
#include "testkit/scratch.h"

namespace vk::testing {
namespace {

// Five players after round 1 (every score 2 half-points but player 5's):
// round 2 opened as a pairing run opens it.
std::unique_ptr<Tournament> fiveAfterRoundOne(bool doubleBlitz) {
  auto t = emptyTournament();
  for (int p = 1; p <= 5; ++p) {
    addPlayer(*t, "P" + std::to_string(p), 1500 + 100 * p);
    t->at(p).score = t->at(p).cumulative[1] = std::int16_t(p == 5 ? 0 : 2);
    t->at(p).resultMark = '1';
    t->at(p).resultEntered = true;
  }
  t->doubleBlitz = doubleBlitz;
  t->roundsPaired = t->roundsCompleted = 1;
  t->lateEntryCount = 3;
  return t;
}

// Round 2: 4 - 1 on board 1, 2 - 3 on board 2, player 5 a half-point bye.
RoundPlan gamesAndABye() {
  RoundPlan plan;
  plan.round = 2;
  plan.lines = {Pairing{4, 1, 1}, Pairing{2, 3, 2}, Pairing{5, kByeMarker, 0}};
  plan.byes = {PlannedBye{5, 1}};
  plan.pairingCount = 3;
  plan.nextBoardNumber = 3;
  plan.warning = " Unable to maintain Swiss system rules.";
  return plan;
}

TEST(ApplyRound, GamesAndByesOfAPlanWithoutPlayersGetTheEntriesTheirLinesImply) {
  auto t = fiveAfterRoundOne(false);
  applyRound(*t, gamesAndABye());
  EXPECT_EQ(t->roundsPaired, 2);
  EXPECT_EQ(t->lateEntryCount, 0);
  EXPECT_EQ(t->pairingCount, 3);
  EXPECT_EQ(t->nextPairingLine, 4);
  EXPECT_EQ(t->nextBoardNumber, 3);
  EXPECT_EQ(t->pairingWarning.str(), " Unable to maintain Swiss system rules.");
  EXPECT_EQ(t->roundPairings[1].board, 1);
  EXPECT_EQ(t->roundPairings[3].black, kByeMarker);
  EXPECT_EQ(t->byeList[1], 5);
  EXPECT_EQ(t->byeList[2], 0);
  EXPECT_EQ(t->byeListNext, 2);
  EXPECT_EQ(t->byeCount, 1);
  struct Expected {
    int rank, opponent, colour, opponentRating;
  } games[] = {{4, 1, 1, 1600}, {1, 4, -1, 1900}, {2, 3, 1, 1800}, {3, 2, -1, 1700}};
  for (const Expected& g : games) {
    SCOPED_TRACE(g.rank);
    const PlayerRecord& p = t->at(g.rank);
    EXPECT_EQ(p.round(2).opponent, g.opponent);
    EXPECT_EQ(p.round(2).colour, g.colour);
    EXPECT_EQ(p.round(2).opponentRating, g.opponentRating);
    EXPECT_TRUE(p.pairedThisRound);
    EXPECT_EQ(p.score, 2);  // nothing entered yet
  }
  const PlayerRecord& bye = t->at(5);
  EXPECT_EQ(bye.round(2).resultCode, 'H');
  EXPECT_EQ(bye.round(2).points, 1);
  EXPECT_EQ(bye.score, 1);
  EXPECT_EQ(bye.cumulative[2], 1);
  EXPECT_EQ(bye.resultMark, kHalfSign);
  EXPECT_TRUE(bye.resultEntered);
  EXPECT_TRUE(bye.hadBye);
}

// A double-blitz game is two games, one with each colour: no colour stays
// in the round, neither a game's nor anybody else's.
TEST(ApplyRound, ADoubleBlitzRoundKeepsNoColour) {
  for (bool withPlayers : {false, true}) {
    SCOPED_TRACE(withPlayers ? "planned players" : "games alone");
    auto t = fiveAfterRoundOne(true);
    RoundPlan plan = gamesAndABye();
    if (withPlayers) {
      plan.players.resize(5);
      for (int p = 1; p <= 5; ++p) plan.players[std::size_t(p - 1)].entry.colour = std::int16_t(p % 2 ? 1 : -1);
    }
    applyRound(*t, plan);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(t->at(p).round(2).colour, 0) << "rank " << p;
    EXPECT_EQ(t->at(4).round(2).opponent, withPlayers ? 0 : 1);
  }
}

// A plan that carries its players is taken as it stands: every mark the
// planner left, and nothing derived from the lines again (a bye already
// recorded by the director is not scored twice).
TEST(ApplyRound, PlannedPlayersAreWrittenAsPlanned) {
  auto t = fiveAfterRoundOne(false);
  RoundPlan plan = gamesAndABye();
  plan.players.resize(5);
  PlannedPlayer& bye = plan.players[4];
  bye.entry.points = 1;
  bye.entry.resultCode = 'H';
  bye.score = bye.cumulative = 1;
  bye.resultMark = kHalfSign;
  bye.resultEntered = bye.hadBye = true;
  PlannedPlayer& four = plan.players[3];
  four.entry.opponent = 1;
  four.entry.colour = 1;
  four.entry.opponentColourPreference = -3;
  four.score = four.cumulative = 2;
  four.colourPreference = 40;
  four.proposedOpponentRating = 1600;
  four.pairedThisRound = true;
  applyRound(*t, plan);
  EXPECT_EQ(t->at(5).score, 1);
  EXPECT_EQ(t->at(5).round(2).resultCode, 'H');
  EXPECT_EQ(t->at(4).round(2).opponentColourPreference, -3);
  EXPECT_EQ(t->at(4).colourPreference, 40);
  EXPECT_EQ(t->at(4).proposedOpponentRating, 1600);
  EXPECT_EQ(t->at(4).cumulative[2], 2);
  EXPECT_FALSE(t->at(1).pairedThisRound);  // as planned, though a line names him
  EXPECT_EQ(t->at(1).resultMark, 0);
  EXPECT_EQ(t->byeCount, 1);
}

TEST(EnterResult, ScoresBothSidesOnceAndReplacesAResultAlreadyIn) {
  auto t = fiveAfterRoundOne(false);
  applyRound(*t, gamesAndABye());
  t->resultsEntered = 0;
  for (int p = 1; p <= 4; ++p) t->at(p).resultEntered = false;
  enterResult(*t, 4, 1, kWin, kLoss);
  EXPECT_EQ(t->at(4).score, 4);
  EXPECT_EQ(t->at(4).cumulative[2], 4);
  EXPECT_EQ(t->at(4).round(2).resultCode, 'W');
  EXPECT_EQ(t->at(4).resultMark, '1');
  EXPECT_EQ(t->at(1).score, 2);
  EXPECT_EQ(t->at(1).round(2).resultCode, 'L');
  EXPECT_EQ(t->resultsEntered, 1);
  // Corrected to a draw: the win comes out of the score first.
  enterResult(*t, 4, 1, kDraw, kDraw);
  EXPECT_EQ(t->at(4).score, 3);
  EXPECT_EQ(t->at(1).score, 3);
  EXPECT_EQ(t->at(1).cumulative[2], 3);
  EXPECT_EQ(t->at(1).resultMark, kHalfSign);
  EXPECT_EQ(t->resultsEntered, 1);
  // The opponents' ratings are those of the day the result came in.
  t->at(1).rating = 1234;
  enterResult(*t, 4, 1, kWin, kLoss);
  EXPECT_EQ(t->at(4).round(2).opponentRating, 1234);
  EXPECT_EQ(t->at(4).score, 4);
}

TEST(RecordBye, RefusesWhenTheByeListIsFull) {
  auto t = fiveAfterRoundOne(false);
  t->byeListNext = kMaxByes + 1;
  EXPECT_FALSE(recordBye(*t, 5, 2));
  EXPECT_EQ(t->at(5).score, 0);
  EXPECT_FALSE(t->at(5).hadBye);
}

}  // namespace
}  // namespace vk::testing
