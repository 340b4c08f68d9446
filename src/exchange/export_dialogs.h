#pragma once
// The pieces every export dialog shares: the file name with its overwrite
// question, and the exports themselves.
#include <string>

#include "session/session.h"

namespace vk::exchange {

// The name to write to, `proposed` offered; "" when the director cancels.
// fullScreen is current afterwards.
std::string askExportFileName(Session& s, const std::string& proposed);

// Asks "Overwrite old NAME (y/n)?" when the file exists, as a save does.
[[nodiscard]] bool mayOverwrite(Session& s, const std::string& name);

// "T - Tournament report file (TRF)".
void exportReportFile(Session& s);

}  // namespace vk::exchange
