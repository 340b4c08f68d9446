#pragma once
// A hand-made field paired by the engine, for the pairing tests.
#include "pairing/pairing_engine.h"
#include "testkit/field_builder.h"

namespace vk::testing {

// The next round, as the engine pairs it without the F5 run's questions.
inline void pairNextRound(Field& f) {
  pairing::prepareNextRound(f.t());
  pairing::PairingEngine engine(f.t(), f.opt());
  pairing::runPairingEngine(engine);
}

}  // namespace vk::testing
