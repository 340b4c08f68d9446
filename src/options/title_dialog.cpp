#include "options/option_menus.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::options {

void askTitleAndTimeControls(Session& s) {
  screen::Console& con = s.con();
  Tournament& t = s.t();
  std::string title = t.title.str(), timeControls = t.timeControls.str();
  s.messageLine = kBlankMessage;
  con.setRegion(screen::regions::fullScreen);
  screen::showPrompt(con, screen::centreText("Enter up to 40 characters."), screen::highlighted);
  screen::drawPromptBox(con);
  screen::EditOptions edit;
  edit.replaceOnType = true;
  edit.maxLength = 40;
  screen::writePromptLine(con, " Title of tournament: ");
  if (screen::editLine(con, title, edit) == screen::Decision::GoOn) t.title = title;
  // The time controls are asked even after ESC on the title.
  screen::writePromptLine(con, "       Time controls: ");
  if (screen::editLine(con, timeControls, edit) == screen::Decision::GoOn) t.timeControls = timeControls;
  con.selectColourRole(screen::normal);
  con.setRegion(screen::regions::fullScreen);
  screen::clearPrompt(con);
}

}  // namespace vk::options
