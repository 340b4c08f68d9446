#pragma once
// Board numbers for the new round, and the bye lines moved out of the way.
#include "model/tournament.h"

namespace vk::pairing {

void assignBoardNumbers(Tournament& t);
// A fixed board of either player, else the next free number.
int boardFor(Tournament& t, int white, int black);
void moveByesToEnd(Tournament& t);

}  // namespace vk::pairing
