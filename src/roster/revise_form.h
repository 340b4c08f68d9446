#pragma once
// The revision form: seven data fields and a grid of rounds.
#include "roster/revise_buffers.h"
#include "session/session.h"

namespace vk::roster {

// Draws the form for the player at `rank` and runs its edit loop on `b`;
// returns true when the director accepted with CNTL-END.
[[nodiscard]] bool runReviseForm(Session& s, int rank, ReviseBuffers& b);

}  // namespace vk::roster
