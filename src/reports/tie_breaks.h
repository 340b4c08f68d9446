#pragma once
// Scores and tie-breaks: the menu, the eight methods and the two standings
// orders. Standings, the cross table, team standings and the pairing run all
// walk `standingsOrder`.
#include <cstdint>

#include "shell/session.h"

namespace vk::reports {

// The tie-break menu; returns true when cancelled (ESC). Sets
// s.reports.tieBreakMethod and tieBreaksShown.
bool chooseTieBreakMethod(Session& s);
void showCalculating(Session& s);
void computeTieBreaks(Session& s);  // by s.reports.tieBreakMethod
void computeOpponentStrengths(Tournament& t, bool useRatings);
std::int16_t simplePerformance(const Tournament& t, int rank);
void sortStandingsByScore(Tournament& t);
void sortStandingsByTeam(Tournament& t);
int standingsPosition(const Tournament& t, int rank);

// A tie-break value printed "with no decimals (rounded)": halves away from zero.
long roundHalfAwayFromZero(double v);

}  // namespace vk::reports
