// The tie-break dispatch and the two standings orders.
#include "model/standings.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "model/tie_break_methods.h"

namespace vk {

namespace {

// The score after the last completed round; 0 before any.
int lastCumulative(const Tournament& t, int rank) {
  return t.roundsCompleted > 0 ? t.at(rank).cumulative[std::size_t(t.roundsCompleted)] : 0;
}

int valueOf(const TieBreakValues& values, int rank) { return values[std::size_t(rank)]; }

// Byte-wise, a shorter code that is a prefix of the other being smaller.
int compareTeamCodes(const PString<3>& a, const PString<3>& b) {
  std::string_view x = a.view(), y = b.view();
  return x.compare(y);
}

StandingsOrder rankOrder() {
  StandingsOrder order{};
  for (int i = 1; i <= kMaxPlayers; ++i) order[std::size_t(i)] = std::int16_t(i);
  return order;
}

// The Shell sort both orders use, gaps n div 2 halving down to 1; `outOfOrder(a, b)`
// says the earlier rank a belongs after b.
template <typename OutOfOrder>
StandingsOrder shellSortStandings(const Tournament& t, OutOfOrder outOfOrder) {
  StandingsOrder order = rankOrder();
  int n = t.playerCount;
  for (int gap = n / 2; gap > 0; gap /= 2) {
    for (int i = gap + 1; i <= n; ++i) {
      for (int j = i - gap; j > 0 && outOfOrder(order[std::size_t(j)], order[std::size_t(j + gap)]); j -= gap)
        std::swap(order[std::size_t(j)], order[std::size_t(j + gap)]);
    }
  }
  return order;
}

}  // namespace

TieBreakValues computeTieBreaks(const Tournament& t, TieBreakMethod method) {
  switch (method) {
    case TieBreakMethod::Harkness: return medianTieBreaks(t, false);
    case TieBreakMethod::ModifiedMedian: return medianTieBreaks(t, true);
    case TieBreakMethod::Solkoff: return solkoffTieBreaks(t);
    case TieBreakMethod::Cumulative: return cumulativeTieBreaks(t);
    case TieBreakMethod::OppositionCumulative: return oppositionCumulativeTieBreaks(t);
    case TieBreakMethod::AverageOpposition: return oppositionAverageTieBreaks(t, true);
    case TieBreakMethod::PerformanceOpposition: return oppositionAverageTieBreaks(t, false);
    case TieBreakMethod::Rating: break;
  }
  return ratingTieBreaks(t);
}

StandingsOrder sortStandingsByScore(const Tournament& t, const TieBreakValues& tieBreaks) {
  return shellSortStandings(t, [&](int a, int b) {
    int ca = lastCumulative(t, a), cb = lastCumulative(t, b);
    if (ca != cb) return ca < cb;
    int ta = valueOf(tieBreaks, a), tb = valueOf(tieBreaks, b);
    if (ta != tb) return ta < tb;
    return a > b;
  });
}

StandingsOrder sortStandingsByTeam(const Tournament& t, const TieBreakValues& tieBreaks) {
  if (t.roundsCompleted == 0) return rankOrder();
  return shellSortStandings(t, [&](int a, int b) {
    int codes = compareTeamCodes(t.at(a).teamCode, t.at(b).teamCode);
    if (codes != 0) return codes > 0;
    int ca = lastCumulative(t, a), cb = lastCumulative(t, b);
    if (ca != cb) return ca < cb;
    return valueOf(tieBreaks, a) < valueOf(tieBreaks, b);
  });
}

int standingsPosition(const Tournament& t, const StandingsOrder& order, int rank) {
  for (int p = 1; p <= t.playerCount; ++p)
    if (order[std::size_t(p)] == rank) return p;
  return 0;
}

long roundHalfAwayFromZero(double v) { return long(std::round(v)); }

}  // namespace vk
