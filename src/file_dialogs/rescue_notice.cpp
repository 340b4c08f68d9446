#include "file_dialogs/files_entries.h"
#include "files/rescue.h"

namespace vk::file_dialogs {

void announceRescueFile(Session& s) {
  std::string name = files::takeRescueMarker();
  if (!name.empty()) s.messageLine = "Unsaved data of the last run were saved to " + name + ".";
}

}  // namespace vk::file_dialogs
