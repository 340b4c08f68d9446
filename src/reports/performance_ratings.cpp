// Each player's performance rating, in pair-number order.
#include "output/destination.h"
#include "reports/listing_text.h"
#include "reports/report_driver.h"
#include "reports/side_reports.h"
#include "reports/tie_breaks.h"
#include "screen/dialogs.h"

namespace vk::reports {

using namespace screen;

namespace {

bool hasListableData(const Tournament& t) { return t.playerCount > 0 && t.roundsCompleted > 0; }

std::string ratingHead(const Tournament& t, int rank) {
  return number(rank, 3) + " " + paddedName(t, rank, '.') + "." + ratingColumn(t.at(rank), 3);
}

}  // namespace

void showPerformanceRatingScreen(Session& s) {
  const Tournament& t = s.t();
  if (!hasListableData(t)) return;
  const OpponentStrengths performance = computeOpponentStrengths(t, false);
  PagedScreen screen{
      20, "     Name                 rtng  perf rtng", false, Region{21, 3, 59, 23}, t.playerCount, [&](int rank) {
        return ratingHead(t, rank) + std::to_string(performance[std::size_t(rank)]);
      }};
  showPagedScreen(s, screen);
}

void dumpPerformanceRatings(Session& s, output::ReportFile& out) {
  const Tournament& t = s.t();
  if (!hasListableData(t)) {
    out.close();
    return;
  }
  const OpponentStrengths performance = computeOpponentStrengths(t, false);
  output::Listing listing = startDump(s, out);
  listing.line();
  listing.line();
  listing.line(centreText(t.title.str() + " Performance Ratings"));
  listing.line();
  listing.line();
  listing.line("    Name                 rtng  perf rtng");
  listing.line();
  dumpRows(s, listing, out, t.playerCount,
           [&](int rank) { return ratingHead(t, rank) + number(performance[std::size_t(rank)], 4); });
}

void showPerformanceRatings(Session& s) { runReport(s, showPerformanceRatingScreen, dumpPerformanceRatings); }

}  // namespace vk::reports
