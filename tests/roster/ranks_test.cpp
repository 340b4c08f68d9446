// After every kind of move each stored rank still names the same person.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/ranks.h"
#include "roster/roster_entries.h"
#include "roster/roster_list.h"
#include "testkit/test_session.h"

namespace vk {
namespace {

// Ten players who met in round 1, with a bye, an adjournment and a round 2
// being paired; every reference is recorded by name.
struct PairedFixture {
  testing::TestSession ts;
  Tournament& t = ts.t();

  PairedFixture() {
    for (int i = 1; i <= 10; ++i) testing::addPlayer(t, "P" + std::to_string(i), 2000 - 100 * i);
    for (int a = 1; a <= 4; ++a) meet(1, a, a + 4);
    t.roundsPaired = 2;
    t.roundPairings[1] = {2, 7, 1};
    t.roundPairings[2] = {9, kByeMarker, 0};
    t.pairingCount = 2;
    t.byeList[1] = 9;
    t.byeCount = 1;
    t.adjournments[1] = {3, 6, 2};
    t.adjournedCount = 1;
  }
  void meet(int r, int a, int b) {
    t.at(a).round(r).opponent = std::int16_t(b);
    t.at(b).round(r).opponent = std::int16_t(a);
  }
  std::string nameOf(int rank) const { return rank > 0 ? t.at(rank).name.str() : std::to_string(rank); }

  // Every stored reference as "holder: referenced name".
  std::vector<std::string> references() const {
    std::vector<std::string> refs;
    for (int p = 1; p <= t.playerCount; ++p)
      for (int r = 1; r <= kMaxRounds; ++r)
        if (t.at(p).round(r).opponent != 0) refs.push_back(nameOf(p) + " met " + nameOf(t.at(p).round(r).opponent));
    for (int i = 1; i <= t.pairingCount; ++i)
      refs.push_back("pair " + nameOf(t.roundPairings[std::size_t(i)].white) + "-" +
                     nameOf(t.roundPairings[std::size_t(i)].black));
    refs.push_back("bye " + nameOf(t.byeList[1]));
    refs.push_back("adjourned " + nameOf(t.adjournments[1].firstPlayer) + "-" + nameOf(t.adjournments[1].secondPlayer));
    std::sort(refs.begin(), refs.end());
    return refs;
  }
  void expectIndexInNameOrder() const {
    const auto byName = alphabeticalOrder(t);
    for (int k = 2; k <= t.playerCount; ++k)
      EXPECT_LE(nameOf(byName[std::size_t(k - 1)]), nameOf(byName[std::size_t(k)]));
  }
};

TEST(Ranks, InsertionKeepsEveryReference) {
  PairedFixture f;
  const auto before = f.references();
  PlayerRecord& newcomer = f.t.at(f.t.playerCount + 1);
  newcomer = PlayerRecord{};
  newcomer.name = "New";
  newcomer.rating = 1650;  // between P3 and P4
  EXPECT_EQ(roster::insertByRating(f.t), 4);
  renumberForInsert(f.t, 4);
  ++f.t.playerCount;
  EXPECT_EQ(f.references(), before);
  EXPECT_EQ(f.nameOf(4), "New");
  f.expectIndexInNameOrder();
}

TEST(Ranks, RatingMovesUpAndDownKeepEveryReference) {
  struct Case {
    int rank, rating, newRank;
  } cases[] = {{7, 1850, 2}, {1, 500, 10}, {4, 1500, 4}, {5, 1500, 5}, {10, 2000, 1}, {3, 1700, 3}};
  for (const Case& c : cases) {
    PairedFixture f;
    const auto before = f.references();
    const std::string who = f.nameOf(c.rank);
    EXPECT_EQ(moveToRatingPlace(f.t, c.rank, c.rating), c.newRank) << who;
    EXPECT_EQ(f.nameOf(c.newRank), who);
    EXPECT_EQ(f.references(), before) << who;
  }
}

TEST(Ranks, DeletionKeepsEveryReference) {
  PairedFixture f;
  testing::addPlayer(f.t, "Gone", 2500);  // rank 11, never paired
  movePlayer(f.t, 11, 3);
  const auto before = f.references();
  removePlayer(f.t, 3);
  EXPECT_EQ(f.t.playerCount, 10);
  EXPECT_EQ(f.references(), before);
  f.expectIndexInNameOrder();
}

TEST(Ranks, TheSpecifiedRatingMoves) {
  // 900, 800, 700, 600: 700 raised to 800 goes in front of the other 800;
  // 900 lowered to 500 becomes the last rank.
  testing::TestSession ts;
  for (int r : {900, 800, 700, 600}) testing::addPlayer(ts.t(), std::to_string(r), r);
  EXPECT_EQ(moveToRatingPlace(ts.t(), 3, 800), 2);
  EXPECT_EQ(ts.t().at(2).name, "700");
  EXPECT_EQ(moveToRatingPlace(ts.t(), 1, 500), 4);
  EXPECT_EQ(ts.t().at(4).name, "900");
}

}  // namespace
}  // namespace vk
