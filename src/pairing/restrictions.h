#pragma once
// Who may not meet whom in the round being paired, and the questions the
// search asks about whole score groups.
#include "pairing/pairing_engine.h"

namespace vk::pairing {

// mayNotPair(t, a, b): pairing/pair_keys.h; the rules it applies: pairing/pair_rules.h.
// Their colour needs do not point the same way, or one has none.
bool coloursCompatible(const Tournament& t, int a, int b);

// No two members of group g may meet (fewer than two counts as blocked).
bool groupBlocked(PairingEngine& e, int g);
// Taking the member at position k out would leave no allowed pair.
bool removalBlocksGroup(PairingEngine& e, int g, int k);

// The straightforward all-pairs forms; the remembered forms above must
// answer exactly as these do.
bool groupBlockedDirect(PairingEngine& e, int g);
bool removalBlocksGroupDirect(PairingEngine& e, int g, int k);

}  // namespace vk::pairing
