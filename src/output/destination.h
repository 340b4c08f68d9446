#pragma once
// Choosing where a listing goes, the printer test, form feeds and the
// conventions every listing follows (ESC aborts, page ejection).
#include <string>

#include "output/report_file.h"
#include "screen/dialogs.h"
#include "session/session.h"

namespace vk::output {

// "S", "P", "T", or key::Esc when cancelled.
char chooseDestination(Session& s);

// Printer or text file for the main-menu printouts. On cancel the message
// line says why and the returned file is not open.
ReportFile choosePrintDestination(Session& s, bool& cancelled);

// The dump-file name prompt.
screen::Decision askDumpFileName(Session& s, std::string& name);
// Existing file: overwrite (default) or append.
screen::Decision askOverwriteOrAppend(Session& s, const std::string& name, bool& append);

// Opens the destination chosen with chooseDestination for a report: the
// text file questions for T, the printer test for P. `cancelMessage` is the
// message left on ESC at a file question. Returns a closed file on failure
// with the message line set.
ReportFile openChosenDestination(Session& s, char choice, const std::string& cancelMessage);

// Ends a listing: closes the destination and, when some output did not
// arrive, puts "I/O failure." or "Printer error." on the message line in
// place of what the listing said.
void finishListing(Session& s, ReportFile& out);

[[nodiscard]] bool printerReady(Session& s);
void formFeed(Session& s);
void showDumpingBanner(Session& s);

// One listing in progress: the ESC test before each body line and the page
// ejection counter.
class Listing {
 public:
  Listing(Session& s, ReportFile& out) : s_(s), out_(out) {}
  // True when the director pressed ESC (message line "Dumping aborted.").
  [[nodiscard]] bool aborted();
  void line(std::string_view text = {});  // writes a line and counts it
  // Form feed when page ejection is on and the counter has reached the limit
  // (`strict`: the counter must exceed it).
  void ejectIfFull(bool strict = false);
  int lineCounter = 0;

 private:
  Session& s_;
  ReportFile& out_;
};

}  // namespace vk::output
