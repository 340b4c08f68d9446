#pragma once
// Scores and tie-breaks without a screen: the eight methods by their menu
// letter and the two standings orders. Standings, the cross table, team
// standings and the pairing run all walk `standingsOrder`.
#include <cstdint>

#include "model/tournament.h"

namespace vk {

// Fills tieBreakValue[1..playerCount] by the method's letter (N H M S C A P O);
// any other letter ranks by rating, as N does.
void computeTieBreaks(Tournament& t, char method);
void computeOpponentStrengths(Tournament& t, bool useRatings);
std::int16_t simplePerformance(const Tournament& t, int rank);
void sortStandingsByScore(Tournament& t);
void sortStandingsByTeam(Tournament& t);
int standingsPosition(const Tournament& t, int rank);

// A tie-break value printed "with no decimals (rounded)": halves away from zero.
long roundHalfAwayFromZero(double v);

}  // namespace vk
