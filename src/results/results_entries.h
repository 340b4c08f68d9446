#pragma once
#include "output/report_file.h"
#include "session/session.h"

namespace vk::results {
void showResultsScreen(Session& s);                          // F8
void dumpPairingsList(Session& s, output::ReportFile& out);  // Shift-F8, after the destination
}  // namespace vk::results
