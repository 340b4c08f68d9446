// Placeholder until the side reports land; they say so honestly.
#include "reports/side_reports.h"

namespace vk::reports {
void showAlphabeticalPairings(Session& s) { s.messageLine = "Not available in this version."; }
void showUpsets(Session& s, bool) { s.messageLine = "Not available in this version."; }
void showPerformanceRatings(Session& s) { s.messageLine = "Not available in this version."; }
void showFeesAndMemos(Session& s) { s.messageLine = "Not available in this version."; }
void dumpPairingCards(Session& s) { s.messageLine = "Not available in this version."; }
}  // namespace vk::reports
