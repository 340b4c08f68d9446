#include "file_dialogs/files_entries.h"
#include "files/rescue.h"

namespace vk::files {

void announceRescueFile(Session& s) {
  std::string name = takeRescueMarker();
  if (!name.empty()) s.messageLine = "Unsaved data of the last run were saved to " + name + ".";
}

}  // namespace vk::files
