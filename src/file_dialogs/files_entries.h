#pragma once
#include "session/session.h"

namespace vk::file_dialogs {
void saveTournament(Session& s);      // F3
void retrieveTournament(Session& s);  // F4
void showDirectory(Session& s);       // F6: lists, then waits for a key
}  // namespace vk::file_dialogs

namespace vk::file_dialogs {
// Before unsaved data would be lost: " Caution:  Save current data before
// going on (y/n)?" in a prompt box; Y runs the F3 dialog.
enum class [[nodiscard]] SaveCaution {
    Declined,    // N: go on without saving
    Saved,       // Y, and the data are saved
    SaveFailed,  // Y, but the save was cancelled or failed (its message is set)
};
SaveCaution offerToSaveFirst(Session& s);

// At start-up: when an earlier run left a rescue file, says where on the
// message line.
void announceRescueFile(Session& s);
}  // namespace vk::file_dialogs
