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

// a (earlier) belongs after b in score order.
bool scoreOutOfOrder(const Tournament& t, int a, int b) {
  int ca = lastCumulative(t, a), cb = lastCumulative(t, b);
  if (ca != cb) return ca < cb;
  int ta = t.tieBreakValue[std::size_t(a)], tb = t.tieBreakValue[std::size_t(b)];
  if (ta != tb) return ta < tb;
  return a > b;
}

// Byte-wise, a shorter code that is a prefix of the other being smaller.
int compareTeamCodes(const PString<3>& a, const PString<3>& b) {
  std::string_view x = a.view(), y = b.view();
  return x.compare(y);
}

bool teamOutOfOrder(const Tournament& t, int a, int b) {
  int codes = compareTeamCodes(t.at(a).teamCode, t.at(b).teamCode);
  if (codes != 0) return codes > 0;
  int ca = lastCumulative(t, a), cb = lastCumulative(t, b);
  if (ca != cb) return ca < cb;
  return t.tieBreakValue[std::size_t(a)] < t.tieBreakValue[std::size_t(b)];
}

void resetStandingsOrder(Tournament& t) {
  for (int i = 1; i <= kMaxPlayers; ++i) t.standingsOrder[std::size_t(i)] = std::int16_t(i);
}

// The Shell sort both orders use, gaps n div 2 halving down to 1.
template <typename OutOfOrder>
void shellSortStandings(Tournament& t, OutOfOrder outOfOrder) {
  int n = t.playerCount;
  auto& order = t.standingsOrder;
  for (int gap = n / 2; gap > 0; gap /= 2) {
    for (int i = gap + 1; i <= n; ++i) {
      for (int j = i - gap; j > 0 && outOfOrder(t, order[std::size_t(j)], order[std::size_t(j + gap)]); j -= gap)
        std::swap(order[std::size_t(j)], order[std::size_t(j + gap)]);
    }
  }
}

}  // namespace

void computeTieBreaks(Tournament& t, char method) {
  switch (method) {
    case 'H': computeMedianTieBreaks(t, false); break;
    case 'M': computeMedianTieBreaks(t, true); break;
    case 'S': computeSolkoffTieBreaks(t); break;
    case 'C': computeCumulativeTieBreaks(t); break;
    case 'O': computeOppositionCumulativeTieBreaks(t); break;
    case 'A': computeOppositionAverageTieBreaks(t, true); break;
    case 'P': computeOppositionAverageTieBreaks(t, false); break;
    default: computeRatingTieBreaks(t); break;
  }
}

void sortStandingsByScore(Tournament& t) {
  resetStandingsOrder(t);
  shellSortStandings(t, scoreOutOfOrder);
}

void sortStandingsByTeam(Tournament& t) {
  resetStandingsOrder(t);
  if (t.roundsCompleted == 0) return;
  shellSortStandings(t, teamOutOfOrder);
}

int standingsPosition(const Tournament& t, int rank) {
  for (int p = 1; p <= t.playerCount; ++p)
    if (t.standingsOrder[std::size_t(p)] == rank) return p;
  return 0;
}

long roundHalfAwayFromZero(double v) { return long(std::round(v)); }

}  // namespace vk
