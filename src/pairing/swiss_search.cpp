#include "pairing/swiss_search.h"

#include <cstdlib>

#include "pairing/colour_allocation.h"
#include "pairing/restrictions.h"
#include "pairing/score_groups.h"
#include "pairing/swiss_search_steps.h"

namespace vk::pairing {

void pairScoreGroups(PairingEngine& e) {
  // The preferences were computed (or cleared for double blitz) after the
  // engine was made.
  e.keys.takePreferences(e.t);
  e.allFactsStale();
  SwissSearch(e).run();
}

bool isPairedPlayer(const PairingEngine& e, int x) {
  if (x < 1) return true;
  if (x > e.t.playerCount) return false;
  const PlayerRecord& p = e.t.at(x);
  return !e.inByeList(x) && !p.withdrawn && p.pairedThisRound;
}

int pairingLineOf(const Tournament& t, int x) {
  for (int s = 1; s < t.nextPairingLine && s <= kMaxPairings; ++s) {
    const Pairing& line = t.roundPairings[std::size_t(s)];
    if (line.white == x || line.black == x) return s;
  }
  return 0;
}

void SwissSearch::run() {
  for (g = kScoreGroups; g >= 1; --g) {
    if (e.size(g) == 0) continue;
    if (groupBlocked(e, g)) {
      pairBlockedGroup();
      continue;
    }
    pairUpperHalf();
    // A player with no seat below is left to the last-resort switch, which
    // dropPlayer has already made.
    if (e.size(g) % 2 != 0) (void)dropPlayer(e.size(g));
  }
}

// Nobody here may meet anybody here: they all drop, from the top.
void SwissSearch::pairBlockedGroup() {
  while (groupHasUnpaired(g) && e.size(g) > 0)
    if (dropPlayer(1)) removeFromGroup(e, g, 1);
}

void SwissSearch::pairUpperHalf() {
  h = e.size(g) / 2;
  for (i = 1; i <= h; ++i) {
    P = e.memberAt(g, i);
    O = e.memberAt(g, i + h);
    pairNaturalOpponent();
  }
}

void SwissSearch::pairNaturalOpponent() {
  if (coloursCompatible(t, P, O)) {
    if (!e.mayNotPair(P, O)) pair(P, O);
    else findReplacement();
    return;
  }
  if (improveColours()) return;
  if (e.mayNotPair(P, O)) findReplacement();
  else pair(P, O);  // the colour clash is accepted
}

void SwissSearch::findReplacement() {
  if (transposeFromLowerHalf() || exchangeWithTopHalf() || switchWithinGroup() || takeFromLowerGroups()) return;
  lastResortSwitch(false, 0);
}

bool SwissSearch::transposeFromLowerHalf() {
  if (pMeetsNobodyHere()) return false;
  for (int k = i + h + 1; k <= e.size(g); ++k) {
    int C = e.memberAt(g, k);
    if (e.mayNotPair(P, C)) continue;
    transposeInto(i + h, k, 0);
    pair(P, C);
    return true;
  }
  return false;
}

bool SwissSearch::takeFromLowerGroups() {
  int d = 1, j = 1;
  while (g - d > 0) {
    if (e.size(g - d) == 0) {
      ++d;
      continue;
    }
    int C = e.memberAt(g - d, j);
    if (!e.mayNotPair(P, C)) {
      transposeInto(i + h, j, d);
      pair(P, C);
      return true;
    }
    if (++j > e.size(g - d)) {
      j = 1;
      ++d;
    }
  }
  return false;
}

// Only the first lower-half player who suits P's colour is considered.
bool SwissSearch::improveColours() {
  for (int k = i + h + 1; k <= e.size(g); ++k) {
    int C = e.memberAt(g, k);
    if (!coloursCompatible(t, P, C) || e.mayNotPair(P, C)) continue;
    if (!withinRatingLimit(C)) break;
    transposeInto(i + h, k, 0);
    pair(P, C);
    return true;
  }
  return i == 1 && swapWithTopHalfEnd();
}

bool SwissSearch::swapWithTopHalfEnd() {
  if (h <= 1) return false;
  int C = e.memberAt(g, h);
  if (!coloursCompatible(t, P, C) || e.mayNotPair(P, C) || !withinRatingLimit(C)) return false;
  transposeInto(h, i + h, 0);
  pair(P, C);
  return true;
}

bool SwissSearch::exchangeWithTopHalf() {
  if (pMeetsNobodyHere()) return false;
  for (int back = 0; h - i > back; ++back) {
    int C = e.memberAt(g, h - back);
    if (e.mayNotPair(P, C) || t.at(C).pairedThisRound) continue;
    swapPositions(i + h, h - back, 0);
    pair(P, C);
    return true;
  }
  return false;
}

// An earlier pair X-Y of the group becomes X-P and O-Y.
bool SwissSearch::switchWithinGroup() {
  int n = e.size(g);
  O = e.memberAt(g, i + n / 2);
  if (pMeetsNobodyHere()) return false;
  for (int k = n; k >= 1; --k) {
    int X = e.memberAt(g, k);
    // The tests are pure; the cheapest, which rejects most, goes first.
    if (e.mayNotPair(X, P) || !isPairedPlayer(e, X)) continue;
    int Y = X < 1 ? 0 : e.entry(X).opponent;
    if (e.mayNotPair(O, Y)) continue;
    rewriteInto(pairingLineOf(t, X), X, P);
    pair(O, Y);
    return true;
  }
  return false;
}

void SwissSearch::pair(int a, int b) { allocateColours(e, a, b); }

void SwissSearch::rewriteInto(int slot, int a, int b) {
  std::int16_t next = t.nextPairingLine;
  t.nextPairingLine = std::int16_t(slot);
  allocateColours(e, a, b);
  t.nextPairingLine = next;
}

bool SwissSearch::withinRatingLimit(int rank) const {
  return std::abs(t.at(P).proposedOpponentRating - t.at(rank).rating) < e.opt.ratingDifferenceLimit;
}

bool SwissSearch::isLowestGroup(int offset) const {
  int lower = g - offset;
  if (lower < 1 || e.size(lower) == 0) return false;
  for (int k = 1; k < lower; ++k)
    if (e.size(k) > 0) return false;
  return true;
}

bool SwissSearch::groupHasUnpaired(int group) const {
  for (int k = 1; k <= e.size(group); ++k)
    if (!t.at(e.memberAt(group, k)).pairedThisRound) return true;
  return false;
}

}  // namespace vk::pairing
