// F7: the cross table on the screen, 11 players to a page.
#include "model/standings_table.h"
#include "reports/cross_table.h"
#include "reports/listing_pager.h"
#include "reports/listing_text.h"
#include "reports/reports_entries.h"
#include "screen/dialogs.h"

namespace vk::reports {

using namespace screen;

namespace {

constexpr int kPlayersPerPage = 11;

struct CrossTableScreen {
  Session& s;
  std::vector<int> order;  // the rank at each position, from index 0
  bool secondHalf = false;

  int firstRound() const { return secondHalf ? 8 : 1; }
  int lastRound(int upTo) const { return secondHalf ? upTo : std::min(upTo, 7); }

  void drawHeader() {
    Console& con = s.con();
    con.setRegion(regions::fullScreen);
    ColourScope inHeader(con, header);
    std::string text = secondHalf ? "  Name/Rating/ID/Team   rd8   rd9   rd10  rd11  rd12  rd13  rd14"
                                  : "  Name/Rating/ID/Team   rd1   rd2   rd3   rd4   rd5   rd6   rd7 ";
    showAt(con, text + "     total", 1, 1);
    std::string help = s.t().roundsPaired > 7 ? "Pgup/Pgdn   Tab - Toggle Rounds   ESC - Main menu"
                                              : "Pgup/Pgdn      ESC - Main menu      ";
    showPrompt(con, centreText(help));
  }

  std::string pairingLine(int rank) {
    const Tournament& t = s.t();
    std::string text = crossNameColumns(t, rank);
    for (int r = firstRound(); r <= lastRound(t.roundsPaired); ++r) text += crossPairingCell(t, rank, r);
    return text;
  }

  std::string scoreLine(int rank) {
    const Tournament& t = s.t();
    std::string text = crossRatingColumns(t, rank);
    int written = 0;
    for (int r = firstRound(); r <= lastRound(t.roundsCompleted); ++r, ++written) text += crossScoreCell(t, rank, r);
    if (t.roundsCompleted > 0) {
      text += run(6 * (7 - written), ' ') + "    ";
      text += halfPoints(standingsScore(t, rank), 3);
    }
    return text;
  }

  void drawPage(int page) {
    Console& con = s.con();
    {
      RegionScope belowHeader(con, Region{1, 2, 80, 24});
      con.clearScreen();
    }
    int first = page * kPlayersPerPage + 1;
    for (int k = 0; k < kPlayersPerPage && first + k <= s.t().playerCount; ++k) {
      int rank = order[std::size_t(first + k - 1)];
      con.writeAt(1, 2 + 2 * k, pairingLine(rank));
      con.writeAt(1, 3 + 2 * k, scoreLine(rank));
    }
  }
};

}  // namespace

void showCrossTable(Session& s) {
  s.messageLine = kBlankMessage;
  if (s.t().playerCount == 0) {
    s.messageLine = "No players registered.";
    return;
  }
  Console& con = s.con();
  CrossTableScreen view{s, prepareCrossTable(s)};
  view.drawHeader();
  runHalvesPager(s, view, s.t().playerCount, kPlayersPerPage, s.t().roundsPaired > 7);
  con.setRegion(regions::fullScreen);
  s.messageLine = kBlankMessage;
}

}  // namespace vk::reports
