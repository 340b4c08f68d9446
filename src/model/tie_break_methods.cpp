#include "model/tie_break_methods.h"

#include "model/standings.h"

namespace vk {

namespace {

// The value of each player 1..playerCount by `valueOf(rank)`.
template <typename ValueOf>
ByRank eachPlayer(const Tournament& t, ValueOf valueOf) {
  ByRank values{};
  for (int p = 1; p <= t.playerCount; ++p) values[std::size_t(p)] = std::int16_t(valueOf(p));
  return values;
}

// Byes, forfeits, draws and double-blitz matches all count as a half point:
// only decisive games keep their points.
int adjustedScore(const Tournament& t, int rank) {
  int sum = 0;
  for (int k = 1; k <= t.roundsCompleted; ++k) {
    const RoundEntry& e = t.at(rank).round(k);
    sum += (e.resultCode == 'W' || e.resultCode == 'L') ? e.points : 1;
  }
  return sum;
}

int rawScore(const Tournament& t, int rank) {
  int sum = 0;
  for (int k = 1; k <= t.roundsCompleted; ++k) sum += t.at(rank).round(k).points;
  return sum;
}

// How many of the highest and of the lowest opponent scores a median drops.
int medianCuts(int rounds) {
  if (rounds >= 13) return 3;
  if (rounds >= 9) return 2;
  return 1;
}

constexpr int kMaxCuts = 3;

// Keeps the `cuts` lowest (ascending) and highest (descending) scores seen.
struct MedianSlots {
  int cuts;
  int low[kMaxCuts] = {64, 64, 64};
  int high[kMaxCuts] = {0, 0, 0};

  void push(int score) {
    insert(low, score, [](int a, int b) { return a < b; });
    insert(high, score, [](int a, int b) { return a > b; });
  }
  int cutTotal() const {
    int sum = 0;
    for (int i = 0; i < cuts; ++i) sum += low[i] + high[i];
    return sum;
  }

 private:
  template <typename Better>
  void insert(int* slots, int score, Better better) {
    for (int i = 0; i < cuts; ++i) {
      if (!better(score, slots[i])) continue;
      for (int j = cuts - 1; j > i; --j) slots[j] = slots[j - 1];
      slots[i] = score;
      return;
    }
  }
};

int clampToZero(std::int32_t v) { return v < 0 ? 0 : int(v); }

// The rating points a result is worth above the opponent's rating.
bool resultBonus(char code, bool doubleBlitz, int& bonus) {
  if (doubleBlitz) {
    switch (code) {
      case '$': bonus = 400; return true;
      case '&': bonus = 200; return true;
      case 'W': bonus = 0; return true;
      case 'D': bonus = -200; return true;
      case 'L': bonus = -400; return true;
      default: return false;
    }
  }
  switch (code) {
    case 'W': bonus = 400; return true;
    case 'D': bonus = 0; return true;
    case 'L': bonus = -400; return true;
    default: return false;
  }
}

// The base rating of an opponent for a performance: his copied rating when
// real, else his own simple performance.
int performanceBase(const Tournament& t, const RoundEntry& e) {
  if (e.opponentRating > 1 && e.opponent > 0 && !isEstimated(t.at(e.opponent).status)) return e.opponentRating;
  return simplePerformance(t, e.opponent);
}

std::int16_t performanceRating(const Tournament& t, int rank) {
  std::int32_t sum = 0;
  int games = 0;
  for (int q = 1; q <= t.roundsCompleted; ++q) {
    const RoundEntry& e = t.at(rank).round(q);
    int bonus = 0;
    if (!resultBonus(e.resultCode, t.doubleBlitz, bonus)) continue;
    sum += performanceBase(t, e) + bonus;
    ++games;
  }
  return std::int16_t(games == 0 ? 0 : sum / games);
}

}  // namespace

TieBreakValues ratingTieBreaks(const Tournament& t) {
  return eachPlayer(t, [&](int p) { return 2 * t.at(p).rating; });
}

TieBreakValues medianTieBreaks(const Tournament& t, bool modified) {
  int cuts = modified ? 1 : medianCuts(t.roundsCompleted);
  return eachPlayer(t, [&](int p) {
    MedianSlots slots{cuts};
    std::int32_t sum = 0;
    for (int q = 1; q <= t.roundsCompleted; ++q) {
      int o = t.at(p).round(q).opponent;
      if (o <= 0) continue;
      int score = modified ? rawScore(t, o) : adjustedScore(t, o);
      sum += score;
      slots.push(score);
    }
    return clampToZero(sum - slots.cutTotal());
  });
}

TieBreakValues solkoffTieBreaks(const Tournament& t) {
  return eachPlayer(t, [&](int p) {
    std::int32_t sum = 0;
    for (int q = 1; q <= t.roundsCompleted; ++q) {
      int o = t.at(p).round(q).opponent;
      if (o > 0) sum += adjustedScore(t, o);
    }
    return clampToZero(sum);
  });
}

std::int32_t cumulativeScoreSum(const Tournament& t, int rank) {
  std::int32_t sum = 0;
  for (int q = 1; q <= t.roundsCompleted; ++q) {
    sum += t.at(rank).cumulative[std::size_t(q)];
    char code = t.at(rank).round(q).resultCode;
    if (code == 'B' || code == 'X') sum -= 2;
  }
  return sum;
}

TieBreakValues cumulativeTieBreaks(const Tournament& t) {
  return eachPlayer(t, [&](int p) { return cumulativeScoreSum(t, p); });
}

TieBreakValues oppositionCumulativeTieBreaks(const Tournament& t) {
  return eachPlayer(t, [&](int p) {
    std::int32_t sum = 0;
    for (int q = 1; q <= t.roundsCompleted; ++q) {
      int o = t.at(p).round(q).opponent;
      if (o > 0) sum += cumulativeScoreSum(t, o);
    }
    return sum;
  });
}

TieBreakValues oppositionAverageTieBreaks(const Tournament& t, bool useRatings) {
  const OpponentStrengths strength = computeOpponentStrengths(t, useRatings);
  return eachPlayer(t, [&](int p) {
    std::int32_t sum = 0;
    int games = 0;
    for (int q = 1; q <= t.roundsCompleted; ++q) {
      const RoundEntry& e = t.at(p).round(q);
      // Every played game counts, the two-game matches of double blitz included.
      int bonus = 0;
      if (!resultBonus(e.resultCode, t.doubleBlitz, bonus)) continue;
      ++games;
      if (e.opponent > 0) sum += strength[std::size_t(e.opponent)];
    }
    return games == 0 ? 0 : clampToZero(2 * sum / games);
  });
}

OpponentStrengths computeOpponentStrengths(const Tournament& t, bool useRatings) {
  return eachPlayer(t, [&](int i) {
    int rating = t.at(i).rating;
    return (useRatings && rating > 1) ? std::int16_t(rating) : performanceRating(t, i);
  });
}

std::int16_t simplePerformance(const Tournament& t, int rank) {
  if (rank <= 0) return 0;
  std::int32_t sum = 0;
  int games = 0;
  for (int k = 1; k <= t.roundsCompleted; ++k) {
    const RoundEntry& e = t.at(rank).round(k);
    int bonus = 0;
    if (!resultBonus(e.resultCode, t.doubleBlitz, bonus)) continue;
    sum += e.opponentRating + bonus;
    ++games;
  }
  return std::int16_t(games == 0 ? 0 : sum / games);
}

}  // namespace vk
