#include <gtest/gtest.h>

#include "model/player_text.h"
#include "model/ranks.h"
#include "model/tournament.h"
#include "testkit/scratch.h"

namespace vk {
namespace {

using testing::addPlayer;

std::unique_ptr<Tournament> emptyTournament() {
  auto t = std::make_unique<Tournament>();
  resetTournamentData(*t, 0);
  return t;
}

TEST(ResetTournamentData, LeavesAnEmptyTournamentReadyForRoundOne) {
  auto t = emptyTournament();
  addPlayer(*t, "Someone", 1500);
  t->roundsPaired = 3;
  t->dataSaved = false;
  t->title = "Open";
  resetTournamentData(*t, 1);
  EXPECT_EQ(t->playerCount, 0);
  EXPECT_EQ(t->roundsPaired, 0);
  EXPECT_TRUE(t->roundComplete);
  EXPECT_TRUE(t->dataSaved);
  EXPECT_TRUE(t->clubsIgnored);
  EXPECT_EQ(t->coinToss, 1);
  EXPECT_TRUE(t->title.empty());
  EXPECT_EQ(t->at(1).name.size(), 0u);
  EXPECT_EQ(alphabeticalOrder(*t)[1000], 1000);
}

TEST(ResetTournamentData, KeepsWhatItDoesNotReset) {
  auto t = emptyTournament();
  t->pairingCount = 7;
  t->completionPending = true;
  t->nextBoardNumber = 12;
  t->fullyAutomatic = true;
  t->useBoardNumbersSaved = true;
  t->byeCountSaved = 2;
  t->nextPairingLineSaved = 5;
  t->resultsEnteredSaved = 3;
  t->roundPairings[1] = {4, 5, 1};
  t->boardAssignmentNext = 3;
  resetTournamentData(*t, 0);
  EXPECT_EQ(t->pairingCount, 7);
  EXPECT_TRUE(t->completionPending);
  EXPECT_EQ(t->nextBoardNumber, 12);
  EXPECT_TRUE(t->fullyAutomatic);
  EXPECT_TRUE(t->useBoardNumbersSaved);
  EXPECT_EQ(t->byeCountSaved, 2);
  EXPECT_EQ(t->nextPairingLineSaved, 5);
  EXPECT_EQ(t->resultsEnteredSaved, 3);
  // ...while the lists themselves are emptied.
  EXPECT_EQ(t->roundPairings[1].white, 0);
  EXPECT_EQ(t->boardAssignmentNext, 1);
  EXPECT_EQ(t->nextPairingLine, 1);
}

TEST(UpdateRoundComplete, CountsEveryActivePlayerOfTheRound) {
  auto t = emptyTournament();
  for (int i = 0; i < 6; ++i) addPlayer(*t, "P" + std::to_string(i), 1000);
  updateRoundComplete(*t);
  EXPECT_TRUE(t->roundComplete) << "nothing paired yet";
  t->roundsPaired = 1;
  struct Case {
    int results, byes, withdrawn, late, reentered;
    bool complete;
  } cases[] = {
      {2, 0, 0, 0, 0, false}, {3, 0, 0, 0, 0, true}, {2, 1, 1, 0, 0, true},  {2, 1, 0, 0, 0, false},
      {2, 0, 0, 2, 0, true},  {3, 0, 1, 0, 1, true}, {2, 0, 1, 0, 1, false},
  };
  for (const Case& c : cases) {
    t->resultsEntered = std::int16_t(c.results);
    t->byeCount = std::int16_t(c.byes);
    t->withdrawnCount = std::int16_t(c.withdrawn);
    t->lateEntryCount = std::int16_t(c.late);
    t->reenteredCount = std::int16_t(c.reentered);
    updateRoundComplete(*t);
    EXPECT_EQ(t->roundComplete, c.complete) << c.results << " results, " << c.byes << " byes";
  }
}

TEST(SortRosterByRating, HighestFirstAndOnlyBeforeRoundOne) {
  auto t = emptyTournament();
  int ratings[] = {1200, 1800, 1500, 1800, 0, 2100, 1500};
  const char* names[] = {"a", "b", "c", "d", "e", "f", "g"};
  for (int i = 0; i < 7; ++i) addPlayer(*t, names[i], ratings[i]);
  sortRosterByRating(*t);
  std::string order;
  for (int r = 1; r <= 7; ++r) order += t->at(r).name.str();
  // This Shell sort only exchanges strictly lower ratings, so where equal
  // ratings land is fixed by the procedure itself.
  EXPECT_EQ(order, "fdbgcae");  // traced by hand: d passes b at gap 3
  EXPECT_TRUE(t->rosterSorted);

  auto paired = emptyTournament();
  addPlayer(*paired, "low", 1000);
  addPlayer(*paired, "high", 2000);
  paired->roundsPaired = 1;
  sortRosterByRating(*paired);
  EXPECT_EQ(paired->at(1).name, "low");
  EXPECT_FALSE(paired->rosterSorted);
}

TEST(AlphabeticalIndex, ComparesBytesWithPrefixesFirst) {
  auto t = emptyTournament();
  const char* names[] = {"smith", "Smith", "Smit", "adams", "Smith "};
  for (const char* n : names) addPlayer(*t, n, 1000);
  const auto byName = alphabeticalOrder(*t);
  std::vector<std::string> order;
  for (int k = 1; k <= 5; ++k) order.push_back(t->at(byName[std::size_t(k)]).name.str());
  EXPECT_EQ(order, (std::vector<std::string>{"Smit", "Smith", "Smith ", "adams", "smith"}));
}

TEST(PlayerText, MemberIdsAndTeamCodesHaveFixedWidths) {
  EXPECT_EQ(padMemberId("12345"), "12345   ");
  EXPECT_EQ(padMemberId("1234567890"), "12345678");
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"  ab", "ab "}, {"", "   "}, {"abcde", "abc"}, {"  x", "x  "}, {"\bq", "q  "}};
  for (const Case& c : cases) EXPECT_EQ(normaliseTeamCode(c.in), c.out) << c.in;
}

TEST(PString, CutsAtItsCapacity) {
  PString<3> s;
  s = "abcdef";
  EXPECT_EQ(s.view(), "abc");
  s = "";
  EXPECT_TRUE(s.empty());
}

}  // namespace
}  // namespace vk
