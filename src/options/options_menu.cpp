#include "files/options_profile.h"
#include "options/option_menus.h"
#include "options/options_entries.h"
#include "screen/dialogs.h"

namespace vk::options {

namespace {

constexpr MenuLayout kOtherOptionsLayout{11, 16, 68, 24, screen::kDoubleFrame, 20, 18, 67};

void retrieveOptionsProfile(Session& s) {
  std::string name = files::askProfileName(s);
  if (name.empty()) return;
  // The saved menu screen still has the old colours.
  if (files::readOptionsProfile(s, name, false)) s.menu.coloursChanged = true;
}

}  // namespace

void otherOptionsMenu(Session& s) {
  s.messageLine = kBlankMessage;
  char key = runOptionsMenu(s, kOtherOptionsLayout,
                            {"F - Format options", "P - Pairing options", "R - Report options",
                             "O - Retrieve options profile", "S - Save current options profile"},
                            "FOPRS");
  switch (key) {
    case 27: s.messageLine = "Cancelled"; break;
    case 'F': formatOptionsMenu(s); break;
    case 'P': pairingOptionsMenu(s); break;
    case 'R': reportOptionsMenu(s); break;
    case 'O': retrieveOptionsProfile(s); break;
    case 'S': files::writeOptionsProfile(s); break;
    default: break;
  }
}

void optionsMenu(Session& s) { otherOptionsMenu(s); }

}  // namespace vk::options
