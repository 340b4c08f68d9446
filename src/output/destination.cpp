#include "output/destination.h"

#include "platform/file_system.h"
#include "platform/printer.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::output {

using namespace screen;

char chooseDestination(Session& s) {
  Console& con = s.con();
  openPromptBox(con, "    S - Screen   P - Printer   T - Textfile   ESC - Cancel", "Pick a destination. [S]");
  char c = readMenuKey(con, "SPT", 'S');
  closePromptBox(con, true);
  return c;
}

Decision askDumpFileName(Session& s, std::string& name) {
  Console& con = s.con();
  writePromptLine(con, " Enter name of file to dump to:  ");
  name.clear();
  return editLine(con, name, fileNameField(true));
}

Decision askOverwriteOrAppend(Session& s, const std::string& name, bool& append) {
  Console& con = s.con();
  char c;
  {
    RegionScope whole(con, regions::fullScreen);
    {
      ColourScope inQuestion(con, highlighted);
      showPrompt(con, centreText(name + " already on file.  O=Overwrite, A=Append, Esc=Cancel. [O]"));
      c = readMenuKey(con, "OA", 'O');
    }
    clearPrompt(con);
  }
  if (c == key::Esc) return Decision::Cancelled;
  if (c == 'A') append = true;
  return Decision::GoOn;
}

namespace {
// The text-file questions shared by every dump.
ReportFile openTextDestination(Session& s, const std::string& cancelMessage) {
  std::string name;
  bool append = false;
  Decision asked = askDumpFileName(s, name);
  if (asked == Decision::GoOn && platform::fileExists(name)) asked = askOverwriteOrAppend(s, name, append);
  const bool cancelled = asked == Decision::Cancelled;
  s.con().setRegion(regions::fullScreen);
  if (cancelled || name.empty()) {
    s.messageLine = cancelMessage;
    return {};
  }
  // A read-only file is refused as a save refuses it, even for the superuser.
  if (!platform::fileWritable(name)) {
    s.messageLine = "I/O failure.";
    return {};
  }
  return ReportFile::toTextFile(name, append, s.textFiles);
}

// Why the printer takes no job: none set up, and how to set one up; or one
// that is set up and failed.
std::string printerNotReadyMessage(Session& s) {
  const std::string setIt = std::string("No printer: set ") + platform::kPrinterVariable;
  switch (s.printer().setup()) {
    case platform::PrinterSetup::Nothing: return setIt + " or install CUPS.";
    case platform::PrinterSetup::NoDestination: return setIt + " or a CUPS default printer.";
    case platform::PrinterSetup::SetUp: break;
  }
  return "Printer error.";
}

ReportFile openPrinter(Session& s) {
  if (!printerReady(s)) {
    s.messageLine = printerNotReadyMessage(s);
    return {};
  }
  ReportFile f = ReportFile::toPrinter(s.printer());
  if (!f.isOpen()) s.messageLine = "Printer error.";
  return f;
}
}  // namespace

ReportFile choosePrintDestination(Session& s, bool& cancelled) {
  Console& con = s.con();
  openPromptBox(con, "       P - Printer        T - Textfile       ESC - Cancel", "Pick a destination. [P]");
  char c = readMenuKey(con, "PT", 'P');
  closePromptBox(con, true);
  ReportFile f;
  if (c == key::Esc) {
    s.messageLine = "Dump cancelled.";
  } else if (c == 'P') {
    f = openPrinter(s);
  } else {
    f = openTextDestination(s, "Dump cancelled.");
  }
  cancelled = !f.isOpen();
  s.con().setRegion(regions::fullScreen);
  return f;
}

ReportFile openChosenDestination(Session& s, char choice, const std::string& cancelMessage) {
  switch (choice) {
    case 'S': return ReportFile::toScreen(s.con());
    case 'P': return openPrinter(s);
    case 'T': return openTextDestination(s, cancelMessage);
    default: return {};
  }
}

void finishListing(Session& s, ReportFile& out) {
  out.close();
  if (out.failed()) s.messageLine = out.failureMessage();
}

bool printerReady(Session& s) { return s.printer().ready(); }

void formFeed(Session& s) {
  s.messageLine = kBlankMessage;
  if (!printerReady(s)) {
    s.messageLine = printerNotReadyMessage(s);
    return;
  }
  if (!s.printer().open()) {
    s.messageLine = "Printer error.";
    return;
  }
  bool ok = s.printer().write("\f");
  if (!s.printer().close() || !ok) s.messageLine = "Printer error.";
}

void showDumpingBanner(Session& s) {
  Console& con = s.con();
  openPromptBox(con, "           Dumping....  Hit ESC to abort.");
  con.selectColourRole(normal);
  con.setRegion(regions::fullScreen);
}

bool Listing::aborted() {
  Console& con = s_.con();
  if (con.keyWaiting()) {
    KeyPress k = con.readKey();
    if (!k.extended && k.code == key::Esc) {
      s_.messageLine = "Dumping aborted.";
      return true;
    }
  }
  return false;
}

void Listing::line(std::string_view text) {
  out_.writeLine(text);
  ++lineCounter;
}

void Listing::ejectIfFull(bool strict) {
  if (!s_.opt().pageEject) return;
  int limit = s_.opt().usableLines;
  if (strict ? lineCounter > limit : lineCounter >= limit) {
    out_.formFeed();
    lineCounter = 0;
  }
}

}  // namespace vk::output
