#pragma once
// The remembered answers of the group predicates, and the edits of a group
// that keep them true.
#include "pairing/pairing_engine.h"

namespace vk::pairing {

bool rememberedGroupBlocked(PairingEngine& e, int g);
bool rememberedRemovalBlocksGroup(PairingEngine& e, int g, int k);

// Member k of group g is about to leave (the members after it move up), or
// has just arrived at position k (those from k on moved down).
void memberLeaving(PairingEngine& e, int g, int k);
void memberJoined(PairingEngine& e, int g, int k);

// A player's colour preference changes while he may sit in a group.
void setColourPreference(PairingEngine& e, int rank, int value);

}  // namespace vk::pairing
