#pragma once
// The cross table: two lines per player, the pairings of every paired round
// and the running score after every completed round. Numbers are always
// pair numbers.
#include <string>
#include <vector>

#include "session/session.h"

namespace vk::reports {

// Re-ranks by rating before round 1 when asked to, then gives the order of
// the listing (the pair number at each position, from index 0) by the
// `crossTableSort` option; by standings, with the tie-breaks last seen.
std::vector<int> prepareCrossTable(Session& s);

std::string crossPairingCell(const Tournament& t, int rank, int round);
std::string crossScoreCell(const Tournament& t, int rank, int round);
// The first 24 columns of each line.
std::string crossNameColumns(const Tournament& t, int rank);
std::string crossRatingColumns(const Tournament& t, int rank);

}  // namespace vk::reports
