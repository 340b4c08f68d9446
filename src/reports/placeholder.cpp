// Placeholder until this subsystem lands; the menu says so honestly.
#include "reports/reports_entries.h"

namespace vk::reports {
void standingsRequest(Session& s, output::ReportFile*) { s.messageLine = "Not available in this version."; }
void showCrossTable(Session& s) { s.messageLine = "Not available in this version."; }
void dumpCrossTable(Session& s, output::ReportFile&) { s.messageLine = "Not available in this version."; }
}  // namespace vk::reports
