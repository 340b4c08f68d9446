#include "exchange/export_dialogs.h"

#include "platform/file_system.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::exchange {

namespace {
constexpr std::string_view kNamePrompt = " Enter name of file to write : ";
}

std::string askExportFileName(Session& s, const std::string& proposed) {
  screen::Console& con = s.con();
  screen::openPromptBox(con, kNamePrompt);
  con.gotoXY(int(kNamePrompt.size()) + 1, 1);
  std::string name = proposed;
  bool escaped = screen::editLine(con, name, screen::fileNameField(true));
  con.setRegion(screen::regions::fullScreen);
  if (escaped) return {};
  return name.empty() ? proposed : name;
}

bool mayOverwrite(Session& s, const std::string& name) {
  screen::Console& con = s.con();
  if (!platform::fileExists(name)) return true;
  con.setRegion(screen::regions::fullScreen);
  screen::ColourScope inQuestion(con, screen::highlighted);
  screen::showPrompt(con, screen::centreText("Overwrite old " + name + " (y/n)?"));
  bool yes = screen::askYesNo(con);
  screen::clearPrompt(con);
  return yes;
}

}  // namespace vk::exchange
