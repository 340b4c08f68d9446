#include "exchange/export_dialogs.h"

#include "platform/file_system.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::exchange {

namespace {
constexpr std::string_view kNamePrompt = " Enter name of file to write : ";
}

std::string askExportFileName(Session& s, const std::string& proposed) {
  return screen::askNameInPromptBox(s.con(), kNamePrompt, proposed);
}

bool mayOverwrite(Session& s, const std::string& name) {
  return !platform::fileExists(name) || screen::askOverwriteQuestion(s.con(), "Overwrite old " + name + " (y/n)?");
}

}  // namespace vk::exchange
