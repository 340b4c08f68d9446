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
  keys.build(t);
}

void PairingEngine::allFactsStale() {
  for (GroupFacts& f : facts) f.kind = GroupFacts::Kind::Unknown;
  isolated.fill(false);
  isolatedIn.fill(0);
}

void prepareNextRound(Tournament& t) {
  int round = t.roundsCompleted + 1;
  t.reenteredCount = std::int16_t(t.reenteredCount + t.reenteredSincePairing);
  t.reenteredSincePairing = 0;
  t.roundComplete = true;
  t.dataSaved = false;
  t.completionPending = true;
  for (int p = 1; p <= t.playerCount; ++p) {
    PlayerRecord& rec = t.at(p);
    rec.forcedPairing = false;
    rec.round(round).opponent = 0;
    rec.resultEntered = false;
    rec.pairedThisRound = false;
    rec.resultMark = ' ';
  }
  t.roundPairings.fill(Pairing{});
  t.resultsEntered = 0;
  t.pairingWarning = "";
  startRoundLists(t);
  t.pairingRunOpen = true;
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
