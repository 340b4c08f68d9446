#pragma once
// Team totals: the scores of each team's best players, at most
// `playersPerTeam` of them, listed by total.
#include <string>
#include <vector>

#include "model/standings_table.h"
#include "output/report_file.h"
#include "session/session.h"

namespace vk::reports {

// The totals are worked out in the model, where the web pages take them
// too: one row per run of equal codes in team order, a row per player at
// most, so the table never has to drop a team.
std::vector<TeamTotal> buildTeamTable(const Session& s);
std::string teamRow(const std::vector<TeamTotal>& teams, int place);

void showTeamStandings(Session& s);
// Closes `out` when it ends.
void dumpTeamStandings(Session& s, output::ReportFile& out);

}  // namespace vk::reports
