#pragma once
// The one computation behind every standings-style output: the listings,
// the cross table, team totals and the web pages all take their places,
// points and tie-break values from here, so no two of them can disagree.
#include <cstdint>
#include <string>
#include <vector>

#include "model/tournament.h"

namespace vk {

struct StandingsRow {
  int position = 0;  // in standingsOrder
  int rank = 0;
  // The players equal in score and tie-break value share the places from
  // `place` to `lastPlace` (equal when nobody shares them).
  int place = 0;
  int lastPlace = 0;
  int score = 0;     // half-points after the last completed round; 0 before any
  int tieBreak = 0;  // tieBreakValue as the listing prints it
};

// The score after the last completed round; 0 before any.
int standingsScore(const Tournament& t, int rank);

// Rows 1..playerCount in the order standingsOrder holds now.
std::vector<StandingsRow> standingsTable(const Tournament& t);

// Half-points as points with one decimal ("3.5"), no padding.
std::string pointsText(long halves);
// A tie-break value as every output prints it: half-points as points, A and
// P rounded to whole points, the others with one decimal.
std::string tieBreakFigure(long value, char method);

// What a standings request does before it lists: the tie-breaks by
// `method`, then the order by team or by score. Returns the rows.
std::vector<StandingsRow> rankStandings(Tournament& t, char method, bool byTeam);

// Team totals: one row per run of equal codes in team order, each the sum
// of the scores of its best `playersPerTeam` players, sorted by total.
struct TeamTotal {
  std::string teamCode;
  // Half-points. Wide enough for any team: 1000 players x 56 half-points.
  std::int32_t total = 0;
};
std::vector<TeamTotal> teamTotals(Tournament& t, int playersPerTeam);
void sortTeamTotals(const Tournament& t, std::vector<TeamTotal>& teams);
// True when any player carries a team code.
bool hasTeamCodes(const Tournament& t);

// The cross table's order (position to rank, from index 0) by the
// cross-table option: 0 pair numbers, 1 alphabetical, 2 standings with
// whatever tieBreakValue holds now.
std::vector<int> crossTableOrder(Tournament& t, int sort);

}  // namespace vk
