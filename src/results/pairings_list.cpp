// Shift-F8: the current round's pairings for posting, in blocks of five.
#include "output/destination.h"
#include "results/pairing_cell.h"
#include "results/results_entries.h"
#include "screen/dialogs.h"

namespace vk::results {

using namespace screen;

namespace {

void heading(Session& s, output::Listing& listing, output::ReportFile& out) {
  const Tournament& t = s.t();
  if (s.opt().pageEject) out.formFeed();
  listing.line(centreText(t.title.view()));
  listing.line();
  listing.line(centreText("Time controls : " + t.timeControls.str()));
  listing.line();
  listing.line();
  listing.line(centreText("Pairings for round " + std::to_string(t.roundsPaired) + "."));
  listing.line();
  std::string columns = t.teamStyle ? "              White                                 Black"
                                    : "           White                             Black";
  listing.line(columns + "                Board");
  listing.lineCounter = 8;
}

int emptyLinesBefore(int pairing) {
  if (pairing == 1) return 2;
  return pairing % 5 == 1 ? 3 : 1;
}

}  // namespace

void dumpPairingsList(Session& s, output::ReportFile& out) {
  const Tournament& t = s.t();
  if (t.roundsPaired <= 0 || t.playerCount == 0) {
    s.messageLine = "No data to show.";
    out.close();
    return;
  }
  output::showDumpingBanner(s);
  output::Listing listing(s, out);
  heading(s, listing, out);
  for (int i = 1; i <= t.pairingCount; ++i) {
    if (listing.aborted()) {
      out.close();
      return;
    }
    listing.ejectIfFull(true);
    for (int n = emptyLinesBefore(i); n > 0; --n) listing.line();
    listing.line(pairingRow(t, i));
  }
  s.messageLine = "Finished dumping.";
  out.close();
}

}  // namespace vk::results
