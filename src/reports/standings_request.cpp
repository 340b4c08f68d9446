// F9 and Shift-F9: the standings request, from the kind of standings to the
// listing.
#include "model/standings_table.h"
#include "output/destination.h"
#include "reports/reports_entries.h"
#include "reports/standings_listing.h"
#include "reports/team_standings.h"
#include "reports/tie_breaks.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::reports {

using namespace screen;

namespace {

Decision cancelled(Session& s) {
  s.messageLine = "Cancelled.";
  return Decision::Cancelled;
}

// The number of players per team.
Decision askPlayersPerTeam(Session& s) {
  Console& con = s.con();
  con.setRegion(regions::fullScreen);
  con.selectColourRole(normal);
  showPrompt(con, centreText("Default is the whole team."));
  con.setRegion(regions::promptLine);
  con.clearScreen();
  {
    ColourScope inPrompt(con, highlighted);
    con.write("     Enter the number of players per team to use: ");
    con.clearToEndOfLine();
  }
  KeyPress k;
  do {
    k = readFirstKey(con);
  } while (k.extended || (k.code != key::Enter && k.code != key::Esc && (k.code < '0' || k.code > '9')));
  closePromptBox(con, true);
  if (k.code == key::Esc) return Decision::Cancelled;
  long value = 0;
  if (k.code != key::Enter) {
    std::string text;
    bool escaped;
    {
      RegionScope inPrompt(con, regions::promptLine);
      EditOptions options;
      options.maxLength = 3;
      options.allowedChars = digitChars;
      escaped = editLineFromKey(con, text, k, options) == Decision::Cancelled;
    }
    if (escaped) return Decision::Cancelled;
    if (!parseWholeNumber(text, value)) value = 0;
  }
  s.reports.playersPerTeam = std::int16_t(value > 0 ? value : kWholeTeam);
  return Decision::GoOn;
}

}  // namespace

// Complete standings or team totals, and how the complete standings are
// sorted.
Decision chooseStandingsKind(Session& s) {
  Console& con = s.con();
  con.setRegion(regions::fullScreen);
  clearPrompt(con);
  openPromptBox(con, "   C - Complete standings   T - Team totals   ESC - Cancel", "Pick one. [C]");
  char kind = readMenuKey(con, "CT", 'C');
  s.opt().teamTotals = kind == 'T';
  if (kind == key::Esc) {
    closePromptBox(con, true);
    return cancelled(s);
  }
  if (kind == 'T') return askPlayersPerTeam(s) == Decision::Cancelled ? cancelled(s) : Decision::GoOn;
  openPromptBox(con, "     S - Sort by score   T - Sort by team    ESC - Cancel", "Pick a sorting method. [S]");
  char sort = readMenuKey(con, "ST", 'S');
  closePromptBox(con, true);
  if (sort == key::Esc) return cancelled(s);
  s.reports.sortByTeam = sort == 'T';
  return Decision::GoOn;
}

void standingsRequest(Session& s, output::ReportFile* out) {
  s.reports.sortByTeam = false;
  const Tournament& t = s.t();
  if (t.teamStyle) {
    if (chooseStandingsKind(s) == Decision::Cancelled) {
      if (out) out->close();
      return;
    }
    if (s.opt().teamTotals) {
      if (out) dumpTeamStandings(s, *out);
      else showTeamStandings(s);
      return;
    }
  }
  if (chooseTieBreakMethod(s) == Decision::Cancelled) {
    if (out) out->close();
    return;
  }
  showCalculating(s);
  const Ranking ranking = rankStandings(t, s.reports.tieBreakMethod, s.reports.sortByTeam);
  s.rememberTieBreaks(ranking.tieBreaks);
  s.con().setRegion(regions::fullScreen);
  clearPrompt(s.con());
  if (out) dumpStandings(s, ranking, *out);
  else showStandings(s, ranking);
}

}  // namespace vk::reports
