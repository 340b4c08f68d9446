#pragma once
// Scores and tie-breaks without a screen: the eight methods and the two
// standings orders, each worked out from the tournament and handed back as a
// value, so that working them out never changes what another output shows.
#include <cstdint>

#include "model/tie_break_table.h"
#include "model/tournament.h"

namespace vk {

// A value for each rank 1..playerCount; the slots past the roster are 0.
using ByRank = Table1<std::int16_t, kMaxPlayers>;
using TieBreakValues = ByRank;
using OpponentStrengths = ByRank;
// The rank at each position 1..playerCount.
using StandingsOrder = Table1<std::int16_t, kMaxPlayers>;

TieBreakValues computeTieBreaks(const Tournament& t, TieBreakMethod method);
// The rating when asked for and real, else the performance rating.
OpponentStrengths computeOpponentStrengths(const Tournament& t, bool useRatings);
// By score after the last completed round, then tie-break, then rank.
StandingsOrder sortStandingsByScore(const Tournament& t, const TieBreakValues& tieBreaks);
// By team code, then score, then tie-break; by rank before any round is complete.
StandingsOrder sortStandingsByTeam(const Tournament& t, const TieBreakValues& tieBreaks);
// Where `rank` stands in `order`; 0 when nowhere.
int standingsPosition(const Tournament& t, const StandingsOrder& order, int rank);

// A tie-break value printed "with no decimals (rounded)": halves away from zero.
long roundHalfAwayFromZero(double v);

}  // namespace vk
