#pragma once
// The common driver of the report menu's listings and the paged screen the
// side reports share.
#include <functional>
#include <string>

#include "output/destination.h"
#include "output/report_file.h"
#include "screen/console.h"
#include "session/session.h"

namespace vk::reports {

using ScreenListing = std::function<void(Session&)>;
using DumpListing = std::function<void(Session&, output::ReportFile&)>;

// Asks for the destination and runs the screen or the dump operation on it;
// `prepare` runs once a destination is chosen, before any file question.
void runReport(Session& s, const ScreenListing& showOnScreen, const DumpListing& dump,
               const std::function<void(Session&)>& prepare = {});

// The page-key wait of the side-report screens, `perPage` rows to a page.
// `nextRow` is the row after the page on screen, `firstShown` its first row;
// on return `nextRow` is where to continue. Clears the current region.
void waitListKey(Session& s, int& nextRow, bool& leave, int firstShown, int rowCount, int perPage = 20);

// A paged side-report screen: the header text on row 1 from `headerColumn`,
// the page-key hint on row 25, a single frame around `area` and the rows
// inside it, 20 to a page, until ESC.
struct PagedScreen {
  int headerColumn;
  std::string headerText;
  bool clearHeaderRow;  // the row is cleared in the header role first
  screen::Region area;  // the rows' window; the frame is drawn one cell outside
  int rowCount;
  std::function<std::string(int)> row;  // row 1..rowCount
};
void showPagedScreen(Session& s, const PagedScreen& screen);

// The start every side-report dump shares: the message line blanked, the
// dumping banner and, with page ejection on, a form feed.
output::Listing startDump(Session& s, output::ReportFile& out);

// Rows 1..count, one line each (and an empty one with extra spacing); ESC
// aborts and a page breaks once the counter has passed the usable lines.
// Ends the dump.
void dumpRows(Session& s, output::Listing& listing, output::ReportFile& out, int count,
              const std::function<std::string(int)>& row);

// "Dumping aborted." and "Finished dumping." end: the file is closed either way.
void finishDump(Session& s, output::ReportFile& out, bool aborted);

// The player's rating right-aligned in 4 and `gap` blanks, or "unr." and the
// same blanks, as the rated side reports print it.
std::string ratingColumn(const PlayerRecord& p, int gap);

}  // namespace vk::reports
