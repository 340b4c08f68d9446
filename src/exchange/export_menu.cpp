#include "exchange/exchange_entries.h"
#include "exchange/export_formats.h"
#include "screen/letter_menu.h"

namespace vk::exchange {

namespace {

// The frame and hint of the options menus, placed as their submenus are.
constexpr screen::LetterMenuLayout kExportMenu{9, 18, 70, 24, screen::FrameStyle::DoubleVertical, 13, 20, 69};

std::vector<screen::LetterEntry> menuEntries() {
  std::vector<screen::LetterEntry> entries;
  for (const ExportFormat& f : exportFormats())
    if (f.letter != 0) entries.push_back({f.letter, f.name});
  return entries;
}

}  // namespace

void exportMenu(Session& s) {
  // Once a line is picked the menu goes, so that a later menu of the dialog
  // (the report file's tie-breaks) is not drawn over its sides.
  const screen::Console::SavedRows underneath = s.con().saveRows();
  char key = screen::runLetterMenu(s.con(), kExportMenu, menuEntries());
  for (const ExportFormat& f : exportFormats()) {
    if (f.letter != 0 && key == f.letter) {
      s.con().restoreRows(underneath);
      return f.dialog(s);
    }
  }
  s.messageLine = "Cancelled";
}

}  // namespace vk::exchange
