#include "reports/cross_table.h"

#include "model/standings_table.h"
#include "reports/listing_text.h"
#include "reports/tie_breaks.h"

namespace vk::reports {

std::vector<int> prepareCrossTable(Session& s) {
  Tournament& t = s.t();
  if (s.opt().autoResort && !t.rosterSorted) sortRosterByRating(t);
  return crossTableOrder(t, s.opt().crossTableSort, s.lastTieBreaks);
}

std::string crossPairingCell(const Tournament& t, int rank, int round) {
  const RoundEntry& e = t.at(rank).round(round);
  if (e.resultCode == 'B' || e.resultCode == 'H') return "bye   ";
  if (e.opponent == 0) return "----  ";
  int colour = t.doubleBlitz ? 10 : e.colour;
  return colourLetter(colour) + number(e.opponent, 3) + "  ";
}

std::string crossScoreCell(const Tournament& t, int rank, int round) {
  const PlayerRecord& p = t.at(rank);
  int halves = p.cumulative[std::size_t(round)];
  char code = p.round(round).resultCode;
  if (code == 'F' || code == 'X' || code == 'Z') return code + halfPoints(halves, 3) + (halves < 20 ? "  " : " ");
  return halfPoints(halves, 4) + "  ";
}

std::string crossNameColumns(const Tournament& t, int rank) { return number(rank, 3) + " " + paddedName(t, rank, '.'); }

std::string crossRatingColumns(const Tournament& t, int rank) {
  const PlayerRecord& p = t.at(rank);
  std::string text = (p.rating > 0 && !isEstimated(p.status)) ? "    " + number(p.rating, 4) + "   " : "    unr.   ";
  return text + p.memberId.str() + " " + teamCodeText(p) + " ";
}

}  // namespace vk::reports
