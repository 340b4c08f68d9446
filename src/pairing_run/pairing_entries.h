#pragma once
#include "session/session.h"

namespace vk::pairing {
void makePairings(Session& s);  // F5
}  // namespace vk::pairing
