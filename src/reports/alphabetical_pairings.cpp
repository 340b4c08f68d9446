// The last paired round's pairings in name order, to post at the entrance.
#include "model/ranks.h"
#include "output/destination.h"
#include "reports/listing_text.h"
#include "reports/report_driver.h"
#include "reports/side_reports.h"
#include "screen/dialogs.h"

namespace vk::reports {

using namespace screen;

namespace {

bool hasPairings(const Tournament& t) { return t.playerCount > 0 && t.roundsPaired > 0; }

std::string boardColumn(const Tournament& t, int rank) {
  int board = t.useBoardNumbers ? boardOfPlayer(t, rank) : 0;
  return board > 0 ? number(board, 3) + "   " : "  -   ";
}

std::string opponentColumn(const Tournament& t, int rank) {
  int opponent = t.at(rank).round(t.roundsPaired).opponent;
  if (opponent > 0) return t.at(opponent).name.str();
  return t.inByeList(rank) ? "bye" : "---";
}

}  // namespace

int boardOfPlayer(const Tournament& t, int rank) {
  for (int k = 1; k <= t.pairingCount; ++k) {
    const Pairing& p = t.roundPairings[std::size_t(k)];
    if (p.white == rank || p.black == rank) return p.board;
  }
  return 0;
}

std::string alphabeticalPairingRow(const Tournament& t, int rank) {
  const RoundEntry& e = t.at(rank).round(t.roundsPaired);
  return number(rank, 3) + "  " + paddedName(t, rank, '.') + "  " + colourLetter(e.colour) + "   " +
         boardColumn(t, rank) + opponentColumn(t, rank);
}

void showAlphabeticalPairingScreen(Session& s) {
  const Tournament& t = s.t();
  if (!hasPairings(t)) return;
  const auto byName = alphabeticalOrder(t);
  PagedScreen screen{
      15, "Name                Color Board Opponent", true, Region{10, 3, 71, 23}, t.playerCount, [&](int position) {
        return alphabeticalPairingRow(t, byName[std::size_t(position)]);
      }};
  showPagedScreen(s, screen);
}

void dumpAlphabeticalPairings(Session& s, output::ReportFile& out) {
  const Tournament& t = s.t();
  if (!hasPairings(t)) {
    out.close();
    return;
  }
  const auto byName = alphabeticalOrder(t);
  output::showDumpingBanner(s);
  if (s.opt().pageEject) out.formFeed();
  output::Listing listing(s, out);
  listing.line(centreText(t.title.str() + " Alphabetical Pairings List"));
  listing.line();
  listing.line("     Name                Color Board Opponent");
  listing.line();
  for (int position = 1; position <= t.playerCount; ++position) {
    if (listing.aborted()) return finishDump(s, out, true);
    listing.ejectIfFull(true);
    listing.line(alphabeticalPairingRow(t, byName[std::size_t(position)]));
    if (position % 5 == 0) listing.line();
    if (s.opt().extraSpacing) listing.line();
  }
  finishDump(s, out, false);
}

void showAlphabeticalPairings(Session& s) {
  if (!hasPairings(s.t())) return;
  runReport(s, showAlphabeticalPairingScreen, dumpAlphabeticalPairings);
}

}  // namespace vk::reports
