#include "reports/report_driver.h"

#include <algorithm>

#include "output/destination.h"
#include "reports/listing_text.h"
#include "screen/dialogs.h"

namespace vk::reports {

using namespace screen;

void runReport(Session& s, const ScreenListing& showOnScreen, const DumpListing& dump,
               const std::function<void(Session&)>& prepare) {
  s.messageLine = kBlankMessage;
  char choice = output::chooseDestination(s);
  if (choice == key::Esc) return;
  if (prepare) prepare(s);
  if (choice == 'S') {
    showOnScreen(s);
    return;
  }
  output::ReportFile out = output::openChosenDestination(s, choice, "Dump cancelled.");
  if (!out.isOpen()) return;
  dump(s, out);
  output::finishListing(s, out);
}

void waitListKey(Session& s, int& nextRow, bool& leave, int firstShown, int rowCount, int perPage) {
  Console& con = s.con();
  leave = false;
  for (;;) {
    KeyPress k = con.readKey();
    if (!k.extended && k.code == key::Esc) {
      leave = true;
      break;
    }
    if (!k.extended) continue;
    if (k.code == key::PgUp && firstShown > 1) {
      nextRow = firstShown - perPage;
      break;
    }
    if (k.code == key::PgDn && nextRow <= rowCount) break;
  }
  con.clearScreen();
  nextRow = std::max(nextRow, 1);
}

namespace {

constexpr int kRowsPerPage = 20;

void drawPagedFrame(Session& s, const PagedScreen& screen) {
  Console& con = s.con();
  con.setRegion(regions::fullScreen);
  con.selectColourRole(normal);
  con.clearScreen();
  {
    ColourScope inHeader(con, header);
    if (screen.clearHeaderRow) showAt(con, "", 1, 1);
    con.writeAt(screen.headerColumn, 1, screen.headerText);
    showPrompt(con, centreText("Page up/Page down      ESC - Main menu."));
  }
  const Region& a = screen.area;
  drawFrame(con, a.left - 1, a.top - 1, a.right + 1, a.bottom + 1, FrameStyle::Single);
}

// Writes the rows of one page from `first`; returns the row after it.
int drawPagedRows(Session& s, const PagedScreen& screen, int first) {
  Console& con = s.con();
  con.setRegion(screen.area);
  int row = first;
  for (int line = 1; line <= kRowsPerPage && row <= screen.rowCount; ++line, ++row)
    con.writeAt(1, line, screen.row(row));
  return row;
}

}  // namespace

void showPagedScreen(Session& s, const PagedScreen& screen) {
  drawPagedFrame(s, screen);
  Console& con = s.con();
  int row = 1;
  bool leave = false;
  while (!leave) {
    int first = row;
    row = drawPagedRows(s, screen, first);
    con.hideCursor();
    waitListKey(s, row, leave, first, screen.rowCount, kRowsPerPage);
  }
  s.messageLine = kBlankMessage;
  con.setRegion(regions::fullScreen);
}

output::Listing startDump(Session& s, output::ReportFile& out) {
  s.messageLine = kBlankMessage;
  output::showDumpingBanner(s);
  if (s.opt().pageEject) out.formFeed();
  return output::Listing(s, out);
}

void dumpRows(Session& s, output::Listing& listing, output::ReportFile& out, int count,
              const std::function<std::string(int)>& row) {
  for (int k = 1; k <= count; ++k) {
    if (listing.aborted()) return finishDump(s, out, true);
    listing.ejectIfFull(true);
    listing.line(row(k));
    if (s.opt().extraSpacing) listing.line();
  }
  finishDump(s, out, false);
}

void finishDump(Session& s, output::ReportFile& out, bool aborted) {
  if (!aborted) s.messageLine = "Finished dumping.";
  out.close();
}

std::string ratingColumn(const PlayerRecord& p, int gap) { return ratingText(p) + run(gap, ' '); }

}  // namespace vk::reports
