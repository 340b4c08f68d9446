#pragma once
#include "session/session.h"

namespace vk::pairing_run {
void makePairings(Session& s);  // F5
}  // namespace vk::pairing_run
