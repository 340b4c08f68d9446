#pragma once
// The eight tie-break methods, each filling tieBreakValue[1..playerCount]
// from rounds 1 to roundsCompleted.
#include "model/tournament.h"

namespace vk {

void computeRatingTieBreaks(Tournament& t);                              // N
void computeMedianTieBreaks(Tournament& t, bool modified);               // H, M
void computeSolkoffTieBreaks(Tournament& t);                             // S
void computeCumulativeTieBreaks(Tournament& t);                          // C
void computeOppositionCumulativeTieBreaks(Tournament& t);                // O
void computeOppositionAverageTieBreaks(Tournament& t, bool useRatings);  // A, P

// The sum of a player's cumulative scores less 2 for each point won without playing.
std::int32_t cumulativeScoreSum(const Tournament& t, int rank);

}  // namespace vk
