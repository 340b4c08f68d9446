#pragma once
// Colour needs condensed into one signed number per player, and the choice
// of who takes white in a pair.
#include "pairing/pairing_engine.h"

namespace vk::pairing {

// Positive: due black; negative: due white; the size tells how strongly.
void computeColourPreferences(Tournament& t);
int lastColour(const PlayerRecord& p, int r);
int previousColour(const PlayerRecord& p, int r);

// a is the player being paired, b his opponent; decides colours and records.
void allocateColours(PairingEngine& e, int a, int b);
// Records the game in round roundsCompleted + 1 with w white.
void commitPairing(Tournament& t, int w, int b);

}  // namespace vk::pairing
