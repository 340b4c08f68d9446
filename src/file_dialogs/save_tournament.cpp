#include "file_dialogs/files_entries.h"
#include "files/file_names.h"
#include "files/tournament_file.h"
#include "platform/file_system.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::files {

namespace {

// The name to save to, or "" when the director cancels.
std::string askFileToSave(Session& s) {
  return screen::askNameInPromptBox(s.con(),
                                    " Enter name of file to save : ", s.t().fileStem + defaultExtension(s.t()));
}

bool mayOverwrite(Session& s, const std::string& name) {
  return !platform::fileExists(name) || screen::askOverwriteQuestion(s.con(), "Overwrite old " + name + " (y/n)?");
}

}  // namespace

void saveTournament(Session& s) {
  std::string name = askFileToSave(s);
  if (name.empty()) {
    s.messageLine = "Save cancelled.";
    return;
  }
  s.recentFiles.remember(name);
  if (!mayOverwrite(s, name)) {
    s.messageLine = "Save cancelled.";
    return;
  }
  Tournament& t = s.t();
  std::string bytes = encodeTournament(t);
  switch (platform::writeFileAtomically(name, bytes)) {
    case platform::WriteResult::OpenFailed: s.messageLine = "Error opening file."; return;
    case platform::WriteResult::WriteFailed:
      splitFileName(t, name);
      s.messageLine = "Error writing to file.";
      return;
    case platform::WriteResult::Ok: break;
  }
  splitFileName(t, name);
  t.dataSaved = true;
  t.formatVersion = kWrittenVersion;
  s.messageLine = name + " saved to disk.";
}

}  // namespace vk::files
