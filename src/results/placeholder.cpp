// Placeholder until this subsystem lands; the menu says so honestly.
#include "results/results_entries.h"

namespace vk::results {
void showResultsScreen(Session& s) { s.messageLine = "Not available in this version."; }
void dumpPairingsList(Session& s, output::ReportFile&) { s.messageLine = "Not available in this version."; }
}  // namespace vk::results
