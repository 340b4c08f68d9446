// Every player with his fees-or-memo text, for collecting entry fees.
#include "output/destination.h"
#include "reports/listing_text.h"
#include "reports/report_driver.h"
#include "reports/side_reports.h"
#include "screen/dialogs.h"

namespace vk::reports {

using namespace screen;

namespace {

// The screen ends the name with a full stop, the dump with a comma.
std::string feesRow(const Tournament& t, int rank, char afterName) {
  return number(rank, 3) + " " + paddedName(t, rank, '.') + afterName + t.at(rank).memo.str();
}

}  // namespace

void showFeesAndMemoScreen(Session& s) {
  const Tournament& t = s.t();
  if (t.playerCount == 0) return;
  PagedScreen screen{
      20, "     Name                 Fees/Memo", true, Region{21, 3, 63, 23}, t.playerCount, [&](int rank) {
        return feesRow(t, rank, '.');
      }};
  showPagedScreen(s, screen);
}

void dumpFeesAndMemos(Session& s, output::ReportFile& out) {
  const Tournament& t = s.t();
  if (t.playerCount == 0) {
    out.close();
    return;
  }
  output::Listing listing = startDump(s, out);
  listing.line();
  listing.line();
  listing.line(centreText(t.title.str() + " Fees and Memos"));
  listing.line();
  listing.line("    Name                 Fees/Memo");
  listing.line();
  dumpRows(s, listing, out, t.playerCount, [&](int rank) { return feesRow(t, rank, ','); });
}

void showFeesAndMemos(Session& s) { runReport(s, showFeesAndMemoScreen, dumpFeesAndMemos); }

}  // namespace vk::reports
