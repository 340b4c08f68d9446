#pragma once
// The side reports of the report options menu. Each asks for its
// destination itself and leaves its outcome on the message line.
#include "shell/session.h"

namespace vk::reports {

void showAlphabeticalPairings(Session& s);        // the alphabetical pairings list
void showUpsets(Session& s, bool individualUpsets);  // best upsets, individual or cumulative
void showPerformanceRatings(Session& s);
void showFeesAndMemos(Session& s);
void dumpPairingCards(Session& s);

}  // namespace vk::reports
