#pragma once
// The Swiss search: every player in the score groups is paired, from the
// highest group down, upper half against lower half, with the fixed order
// of fallbacks when a natural pair may not meet. Greedy and order-dependent
// by design: the same tournament always gives the same pairings.
#include "pairing/pairing_engine.h"

namespace vk::pairing {

void pairScoreGroups(PairingEngine& e);

// Shared with the search's tests: ranks in the round being paired.
bool isPairedPlayer(const PairingEngine& e, int x);
int pairingLineOf(const Tournament& t, int x);

}  // namespace vk::pairing
