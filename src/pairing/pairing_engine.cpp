#include "pairing/pairing_engine.h"

#include "pairing/board_numbers.h"
#include "pairing/colour_allocation.h"
#include "pairing/score_groups.h"
#include "pairing/swiss_search.h"

namespace vk::pairing {

PairingEngine::PairingEngine(Tournament& tournament, const Options& options)
    : t(tournament), opt(options), r(tournament.roundsCompleted) {
  for (int i = 1; i <= kMaxByes; ++i) {
    int rank = t.byeList[std::size_t(i)];
    if (rank >= 1 && rank <= kMaxPlayers) hasBye[std::size_t(rank)] = true;
  }
}

void PairingEngine::membersRemoved(int g) {
  GroupFacts& f = facts[std::size_t(g)];
  if (!(f.valid && f.blocked)) f.valid = false;
}

void PairingEngine::membersReordered(int g) { membersRemoved(g); }

void PairingEngine::membersExchanged(int g) { facts[std::size_t(g)].valid = false; }

void PairingEngine::allFactsStale() {
  for (GroupFacts& f : facts) f.valid = false;
}

void runPairingEngine(PairingEngine& e) {
  buildScoreGroups(e);
  computeColourPreferences(e.t);
  pairOddPlayerAndPropose(e);
  pairScoreGroups(e);
  assignBoardNumbers(e.t);
  moveByesToEnd(e.t);
}

}  // namespace vk::pairing
