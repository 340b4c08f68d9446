#pragma once
// The dialogs of the files area, for use by each other.
#include <string>

#include "session/session.h"

namespace vk::file_dialogs {

// The directory listing; from the main menu it waits for a key afterwards.
void showDirectory(Session& s, bool fromMainMenu);
// Writes up to 32 names matching the mask in four columns of the current
// region.
void listMatchingFiles(screen::Console& con, const std::string& mask);

// The file-name prompt of the retrieval (the prompt is already shown, the
// cursor after it). Sets the message line when it does not proceed.
void askFileToRead(Session& s, bool& proceed, std::string& name);

}  // namespace vk::file_dialogs
