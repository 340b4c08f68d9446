#pragma once
// Exchanging two players of the current round (the S key).
#include "model/tournament.h"

namespace vk::results {

struct Cell {
  int index = 0;   // pairing
  int column = 0;  // kColumnA or kColumnB
};

// True when the player in the cell may be marked or taken for a switch: a
// player (not the bye marker) who holds the bye or has no result yet.
bool switchable(const Tournament& t, const Cell& cell);
// Exchanges the players of two cells with their opponents, colours and, when
// one of them held the bye, the bye's points.
void exchangePlayers(Tournament& t, const Cell& marked, const Cell& current);

}  // namespace vk::results
