#pragma once
// The one mechanism for ranks. Players refer to each other only by rank, so
// every move or removal in the player table renumbers, in the same step,
// every stored rank: round entries' opponents, the current pairings, the bye
// list, the adjournment table and, while a pairing run is open, the board
// assignments.
#include "model/tournament.h"

namespace vk {

// The ranks 1..playerCount in name order (byte-wise; equal names by rank);
// the slots past the roster hold their own index.
Table1<std::int16_t, kMaxPlayers> alphabeticalOrder(const Tournament& t);

// Adds 1 to every stored rank >= `rank` (a new player is about to take
// `rank`). Round entries of players 1..playerCount + 1 are visited, so the
// record being registered is renumbered too.
void renumberForInsert(Tournament& t, int rank);

// Subtracts 1 from every stored rank > `rank` (the player at `rank` is gone).
void renumberForDelete(Tournament& t, int rank);

// Moves the player at rank `from` to rank `to`; the players between shift by
// one and every stored rank follows its player.
void movePlayer(Tournament& t, int from, int to);

// Removes the player at `rank` from the table (players below move up) and
// renumbers. Stored references to the removed player itself are left to the
// caller, who must only remove players nobody refers to.
void removePlayer(Tournament& t, int rank);

}  // namespace vk

namespace vk {

// Moves the player at `rank` in front of the first player whose rating is
// `rating` or less (his own, unchanged rating takes part in the search), or
// to the end when there is none; returns his new rank.
int moveToRatingPlace(Tournament& t, int rank, int rating);

}  // namespace vk
