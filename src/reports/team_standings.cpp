#include "reports/team_standings.h"

#include "output/destination.h"
#include "reports/listing_pager.h"
#include "reports/listing_text.h"
#include "reports/tie_breaks.h"
#include "screen/dialogs.h"

namespace vk::reports {

using namespace screen;

std::vector<TeamTotal> buildTeamTable(const Session& s) {
  return teamTotals(s.t(), s.lastTieBreaks, s.reports.playersPerTeam);
}

std::string teamRow(const std::vector<TeamTotal>& teams, int place) {
  const TeamTotal& e = teams[std::size_t(place - 1)];
  PlayerRecord holder;
  holder.teamCode = e.teamCode;
  return number(place, 3) + "       " + teamCodeText(holder) + "    " + halfPoints(e.total, 5);
}

namespace {

constexpr int kTeamsPerPage = 20;
constexpr Region kTeamArea{27, 3, 49, 23};

void drawTeamPage(Session& s, const std::vector<TeamTotal>& teams, int page) {
  Console& con = s.con();
  RegionScope inTeams(con, kTeamArea);
  con.clearScreen();
  int first = page * kTeamsPerPage + 1;
  for (int k = 0; k < kTeamsPerPage && first + k <= int(teams.size()); ++k)
    con.writeAt(1, 1 + k, teamRow(teams, first + k));
}

}  // namespace

void showTeamStandings(Session& s) {
  std::vector<TeamTotal> teams = buildTeamTable(s);
  s.messageLine = kBlankMessage;
  if (s.t().playerCount == 0) return;
  Console& con = s.con();
  con.setRegion(regions::fullScreen);
  con.selectColourRole(normal);
  con.clearScreen();
  {
    ColourScope inHeader(con, header);
    con.writeAt(26, 1, " Place    Team    Score  ");
    showPrompt(con, centreText("Page up/Page down      ESC - Main menu."));
  }
  drawFrame(con, 26, 2, 50, 24, FrameStyle::Single);
  PagerSettings settings;
  settings.itemCount = int(teams.size());
  settings.perPage = kTeamsPerPage;
  settings.wrap = false;
  runListingPager(
      s, settings, [&](int page) { drawTeamPage(s, teams, page); }, [](int) {});
  con.setRegion(regions::fullScreen);
  s.messageLine = kBlankMessage;
}

void dumpTeamStandings(Session& s, output::ReportFile& out) {
  const Tournament& t = s.t();
  if (t.playerCount == 0) {
    out.close();
    return;
  }
  std::vector<TeamTotal> teams = buildTeamTable(s);
  s.messageLine = kBlankMessage;
  output::showDumpingBanner(s);
  output::Listing listing(s, out);
  writeTitleLines(listing, t);
  listing.line("      Team Standings : " + t.tournamentName);
  listing.line();
  listing.line();
  listing.line("Place    Team    Score");
  listing.lineCounter = 8;
  for (int k = 1; k <= int(teams.size()); ++k) {
    if (listing.aborted()) {
      out.close();
      return;
    }
    listing.ejectIfFull(true);
    listing.line(teamRow(teams, k));
  }
  s.messageLine = "Finished dumping.";
  out.close();
}

}  // namespace vk::reports
