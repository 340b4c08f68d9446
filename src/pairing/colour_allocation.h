#pragma once
// Colour needs condensed into one signed number per player, and the choice
// of who takes white in a pair.
#include "pairing/pairing_engine.h"

namespace vk::pairing {

// Positive: due black; negative: due white; the size tells how strongly.
void computeColourPreferences(Tournament& t);
int lastColour(const PlayerRecord& p, int r);
int previousColour(const PlayerRecord& p, int r);

// a is the player being paired, b his opponent; decides colours and records
// the game (recordGame, model/round_plan.h).
void allocateColours(PairingEngine& e, int a, int b);

}  // namespace vk::pairing
