// The tie-break methods and standings orders the pairing run shares.
#include <gtest/gtest.h>

#include "model/standings.h"
#include "model/standings_table.h"
#include "testkit/field_builder.h"

namespace vk::testing {
namespace {

void play(Tournament& t, int round, int rank, int opponent, char code, int points, int opponentRating) {
  RoundEntry& e = t.at(rank).round(round);
  e.opponent = std::int16_t(opponent);
  e.resultCode = code;
  e.points = std::int16_t(points);
  e.opponentRating = std::int16_t(opponentRating);
  PlayerRecord& p = t.at(rank);
  p.score = std::int16_t(p.score + points);
  p.cumulative[std::size_t(round)] = p.score;
}

// Adjusted scores 4, 2, 5, 1 (the bye and the unplayed round count a half
// point); raw scores 5, 2, 5, 0.
void playSmallField(Field& f) {
  for (int i = 0; i < 4; ++i) f.add("P" + std::to_string(i), 2000 - 100 * i);
  Tournament& t = f.t();
  play(t, 1, 1, 2, 'W', 2, 1900), play(t, 1, 2, 1, 'L', 0, 2000);
  play(t, 1, 3, 4, 'W', 2, 1700), play(t, 1, 4, 3, 'L', 0, 1800);
  play(t, 2, 1, 3, 'D', 1, 1800), play(t, 2, 3, 1, 'D', 1, 2000);
  play(t, 2, 2, 4, 'W', 2, 1700), play(t, 2, 4, 2, 'L', 0, 1900);
  play(t, 3, 1, 0, 'B', 2, 0), play(t, 3, 2, 3, 'L', 0, 1800);
  play(t, 3, 3, 2, 'W', 2, 1900), play(t, 3, 4, 0, 'U', 0, 0);
  f.completed(3);
}

TEST(TieBreaks, MethodsOnASmallField) {
  Field f;
  playSmallField(f);
  struct Case {
    TieBreakMethod method;
    std::vector<int> values;
  } cases[] = {
      {TieBreakMethod::Rating, {4000, 3800, 3600, 3400}},
      {TieBreakMethod::Solkoff, {2 + 5, 4 + 1 + 5, 1 + 4 + 2, 5 + 2}},
      {TieBreakMethod::Cumulative, {2 + 3 + 5 - 2, 0 + 2 + 2, 2 + 3 + 5, 0}},
      {TieBreakMethod::ModifiedMedian, {0, 10 - 5 - 0, 7 - 5 - 0, 0}},
      {TieBreakMethod::AverageOpposition,
       {2 * (1900 + 1800) / 2, 2 * (2000 + 1700 + 1800) / 3, 2 * (1700 + 2000 + 1900) / 3, 2 * (1800 + 1900) / 2}},
      // The opponents' C values (8, 4, 10, 0), summed over the rounds with an opponent.
      {TieBreakMethod::OppositionCumulative, {4 + 10, 8 + 0 + 10, 0 + 8 + 4, 10 + 4}},
      // Performance ratings 2050, 1700, 2133, 1450 (rating +400 a win, -400 a loss,
      // the bye and the unplayed round left out), then twice their average.
      {TieBreakMethod::PerformanceOpposition,
       {2 * (1700 + 2133) / 2, 2 * (2050 + 1450 + 2133) / 3, 2 * (1450 + 2050 + 1700) / 3, 2 * (2133 + 1700) / 2}},
  };
  for (const Case& c : cases) {
    const TieBreakValues values = computeTieBreaks(f.t(), c.method);
    std::vector<int> got;
    for (int p = 1; p <= 4; ++p) got.push_back(values[std::size_t(p)]);
    EXPECT_EQ(got, c.values) << tieBreakLetter(c.method);
  }
}

// P0 and P2 lead with 5 half-points, then P1 with 2 and P3 with none. The
// ranking is worked out from a const tournament and carries its own order,
// values and shared places.
TEST(Ranking, OrderAndPlacesByMethod) {
  Field f;
  playSmallField(f);
  const Tournament& t = f.t();
  struct Case {
    TieBreakMethod method;
    std::vector<int> order;
    std::vector<int> lastPlaces;
  } cases[] = {
      {TieBreakMethod::Rating, {1, 3, 2, 4}, {1, 2, 3, 4}},
      {TieBreakMethod::Solkoff, {1, 3, 2, 4}, {2, 2, 3, 4}},  // 7 and 7 share places 1-2
      {TieBreakMethod::Cumulative, {3, 1, 2, 4}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    const Ranking r = rankStandings(t, c.method, false);
    std::vector<int> order, lastPlaces;
    for (const StandingsRow& row : r.rows) {
      order.push_back(row.rank);
      lastPlaces.push_back(row.lastPlace);
      EXPECT_EQ(r.rankAt(row.position), row.rank);
      EXPECT_EQ(row.tieBreak, r.tieBreaks[std::size_t(row.rank)]);
    }
    EXPECT_EQ(order, c.order) << tieBreakLetter(c.method);
    EXPECT_EQ(lastPlaces, c.lastPlaces) << tieBreakLetter(c.method);
    EXPECT_EQ(r.method, c.method);
  }
}

TEST(TieBreakTable, LettersAtTheEdgesOnly) {
  for (const TieBreakInfo& info : kTieBreakTable) {
    EXPECT_EQ(tieBreakFromLetter(info.letter), info.method) << info.letter;
    EXPECT_EQ(tieBreakLetter(info.method), info.letter);
  }
  for (char other : {'n', 'X', ' ', '\0'}) EXPECT_FALSE(tieBreakFromLetter(other)) << int(other);
  EXPECT_EQ(tieBreakFigure(3, TieBreakMethod::Solkoff), "1.5");
  EXPECT_EQ(tieBreakFigure(3, TieBreakMethod::AverageOpposition), "2");  // 1.5 rounded away from zero
}

TEST(TieBreaks, AverageAndPerformanceCountDoubleBlitzMatches) {
  // Matches won 2-0 ($) and 1.5-0.5 (&) are games played like any other.
  Field f;
  for (int i = 0; i < 4; ++i) f.add("P" + std::to_string(i), 2000 - 100 * i);
  Tournament& t = f.t();
  t.doubleBlitz = true;
  play(t, 1, 1, 2, '$', 4, 1900), play(t, 1, 2, 1, 'L', 0, 2000);
  play(t, 1, 3, 4, 'W', 2, 1700), play(t, 1, 4, 3, 'W', 2, 1800);
  play(t, 2, 1, 3, '&', 3, 1800), play(t, 2, 3, 1, 'D', 1, 2000);
  play(t, 2, 2, 4, '$', 4, 1700), play(t, 2, 4, 2, 'L', 0, 1900);
  f.completed(2);
  // Performance ratings 2150, 1850, 1750, 1650 (+400 $, +200 &, 0 W, -200 D, -400 L).
  const std::pair<TieBreakMethod, std::vector<int>> cases[] = {
      {TieBreakMethod::AverageOpposition,
       {2 * (1900 + 1800) / 2, 2 * (2000 + 1700) / 2, 2 * (1700 + 2000) / 2, 2 * (1800 + 1900) / 2}},
      {TieBreakMethod::PerformanceOpposition,
       {2 * (1850 + 1750) / 2, 2 * (2150 + 1650) / 2, 2 * (1650 + 2150) / 2, 2 * (1750 + 1850) / 2}},
  };
  for (const auto& [method, values] : cases) {
    const TieBreakValues computed = computeTieBreaks(t, method);
    std::vector<int> got;
    for (int p = 1; p <= 4; ++p) got.push_back(computed[std::size_t(p)]);
    EXPECT_EQ(got, values) << tieBreakLetter(method);
  }
}

TEST(TieBreaks, HarknessCutsByRoundCount) {
  // One player who met three opponents in nine rounds: the cuts outnumber them.
  Field f;
  for (int i = 0; i < 4; ++i) f.add("P" + std::to_string(i), 1500);
  Tournament& t = f.t();
  for (int q = 1; q <= 9; ++q) play(t, q, 1, q <= 3 ? q + 1 : 0, q <= 3 ? 'W' : 'B', 2, 1500);
  for (int o = 2; o <= 4; ++o)
    for (int q = 1; q <= 9; ++q) play(t, q, o, 0, 'W', 2, 1500);
  f.completed(9);
  EXPECT_EQ(computeTieBreaks(f.t(), TieBreakMethod::Harkness)[1], 0);
}

TEST(TieBreaks, OrdersAndRounding) {
  Field f;
  int a = f.add("A", 1500, 2), b = f.add("B", 1600, 4), c = f.add("C", 1700, 2);
  f.t().at(a).teamCode = "BB";
  f.t().at(b).teamCode = "BBB";
  f.t().at(c).teamCode = "AAA";
  f.completed(1);
  TieBreakValues byRating{};
  for (int p = 1; p <= 3; ++p) byRating[std::size_t(p)] = std::int16_t(2 * f.t().at(p).rating);
  const StandingsOrder byScore = vk::sortStandingsByScore(f.t(), byRating);
  EXPECT_EQ((std::vector<int>{byScore[1], byScore[2], byScore[3]}), (std::vector<int>{b, c, a}));
  EXPECT_EQ(vk::standingsPosition(f.t(), byScore, a), 3);
  const StandingsOrder byTeam = vk::sortStandingsByTeam(f.t(), byRating);
  EXPECT_EQ((std::vector<int>{byTeam[1], byTeam[2], byTeam[3]}), (std::vector<int>{c, a, b}));
  EXPECT_EQ(vk::roundHalfAwayFromZero(1600.5), 1601);
  EXPECT_EQ(vk::roundHalfAwayFromZero(2.5), 3);
  EXPECT_EQ(vk::roundHalfAwayFromZero(-2.5), -3);
}

}  // namespace
}  // namespace vk::testing
