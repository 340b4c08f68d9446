#pragma once
#include "output/report_file.h"
#include "session/session.h"

namespace vk::reports {
// F9 (out == nullptr: the screen) and Shift-F9 (the chosen destination).
void standingsRequest(Session& s, output::ReportFile* out);
void showCrossTable(Session& s);                           // F7
void dumpCrossTable(Session& s, output::ReportFile& out);  // Shift-F7, after the destination
}  // namespace vk::reports
