// Typing a rank beside the roster pick list.
#include <string>

#include "pairing_run/pairing_run.h"
#include "roster/roster_list.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::pairing_run {

namespace {
bool mayStartNumber(const platform::KeyPress& k) {
  return k.code == key::Enter || k.code == key::Esc || (k.code >= '0' && k.code <= '9');
}
}  // namespace

void showRosterForPicking(PairingRun& run) {
  screen::Console& con = run.s.con();
  roster::showRosterForPicking(run.s);
  con.selectColourRole(screen::normal);
  screen::drawPromptBox(con);
  con.setRegion(screen::regions::promptLine);
  con.clearScreen();
}

void showRosterOnce(PairingRun& run) {
  if (!run.t.rosterShown) showRosterForPicking(run);
  run.t.rosterShown = true;
}

bool readRank(PairingRun& run, FieldStart start, long& value) {
  screen::Console& con = run.s.con();
  platform::KeyPress first;
  for (;;) {
    first = screen::readFirstKey(con);
    if (first.extended) {
      if (run.t.rosterShown) roster::turnRosterPage(run.s, first);
      continue;
    }
    if (start == FieldStart::AnyKey || mayStartNumber(first)) break;
  }
  std::string text;
  screen::EditOptions options;
  options.maxLength = 4;
  options.allowedChars = screen::digitChars;
  if (screen::editLineFromKey(con, text, first, options) == screen::Decision::Cancelled || text.empty()) return false;
  value = 0;
  return screen::parseWholeNumber(text, value);
}

}  // namespace vk::pairing_run
