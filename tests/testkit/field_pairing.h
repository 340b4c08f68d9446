#pragma once
// A hand-made field paired by the engine, for the pairing tests.
#include "model/round_plan.h"
#include "pairing/pairing_engine.h"
#include "pairing/pairing_system.h"
#include "testkit/field_builder.h"

namespace vk::testing {

// The next round, as the engine pairs it without the F5 run's questions.
inline void pairNextRound(Field& f) {
  pairing::prepareNextRound(f.t());
  applyRound(f.t(), pairing::pairingSystemFor(f.t()).planRound(f.t(), f.opt()));
}

}  // namespace vk::testing
