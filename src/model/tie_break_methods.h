#pragma once
// The eight tie-break methods, each giving a value for every rank
// 1..playerCount from rounds 1 to roundsCompleted.
#include "model/standings.h"

namespace vk {

TieBreakValues ratingTieBreaks(const Tournament& t);                              // N
TieBreakValues medianTieBreaks(const Tournament& t, bool modified);               // H, M
TieBreakValues solkoffTieBreaks(const Tournament& t);                             // S
TieBreakValues cumulativeTieBreaks(const Tournament& t);                          // C
TieBreakValues oppositionCumulativeTieBreaks(const Tournament& t);                // O
TieBreakValues oppositionAverageTieBreaks(const Tournament& t, bool useRatings);  // A, P

// The sum of a player's cumulative scores less 2 for each point won without playing.
std::int32_t cumulativeScoreSum(const Tournament& t, int rank);
// The average over his games of the opponent's copied rating plus what the result is worth.
std::int16_t simplePerformance(const Tournament& t, int rank);

}  // namespace vk
