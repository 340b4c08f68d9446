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
  PagedScreen screen{20, "     Name                 Fees/Memo", true, Region{21, 3, 63, 23}, t.playerCount,
                     [&](int rank) { return feesRow(t, rank, '.'); }};
  showPagedScreen(s, screen);
}

void dumpFeesAndMemos(Session& s, output::ReportFile& out) {
  const Tournament& t = s.t();
  if (t.playerCount == 0) {
    out.close();
    return;
  }
  s.messageLine = kBlankMessage;
  output::showDumpingBanner(s);
  if (s.opt().pageEject) out.formFeed();
  output::Listing listing(s, out);
  listing.line();
  listing.line();
  listing.line(centreText(t.title.str() + " Fees and Memos"));
  listing.line();
  listing.line("    Name                 Fees/Memo");
  listing.line();
  for (int rank = 1; rank <= t.playerCount; ++rank) {
    if (listing.aborted()) return finishDump(s, out, true);
    listing.ejectIfFull(true);
    listing.line(feesRow(t, rank, ','));
    if (s.opt().extraSpacing) listing.line();
  }
  finishDump(s, out, false);
}

void showFeesAndMemos(Session& s) { runReport(s, showFeesAndMemoScreen, dumpFeesAndMemos); }

}  // namespace vk::reports
