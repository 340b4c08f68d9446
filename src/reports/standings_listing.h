#pragma once
// The standings listing: one line per player in `standingsOrder`, rounds 1
// to `roundsCompleted`, on the screen or dumped.
#include <string>

#include "model/standings_table.h"
#include "output/report_file.h"
#include "session/session.h"

namespace vk::reports {

// Number, dotted name and rating or team code: the first 29 columns.
std::string standingsLineStart(Session& s, int position);
// The 6-column cell of one round: the code and the opponent's number, or
// the code and "---" for a round without a game.
std::string standingsRoundCell(Session& s, int rank, int round);
// The tie-break value as the listings print it (A and P without decimals).
std::string tieBreakText(Session& s, int rank, int width);
std::string tieBreakText(long value, char method, int width);

// The standings options prompt of team tournaments; true when cancelled.
bool chooseStandingsKind(Session& s);

void showStandings(Session& s);
// Closes `out` when it ends.
void dumpStandings(Session& s, output::ReportFile& out);

}  // namespace vk::reports
