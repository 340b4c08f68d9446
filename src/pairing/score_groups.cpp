#include "pairing/score_groups.h"

#include "model/round_plan.h"
#include "model/standings.h"
#include "pairing/group_facts.h"

namespace vk::pairing {

namespace {

void appendToGroup(PairingEngine& e, int g, int rank) {
  int k = ++e.groups.size[std::size_t(g)];
  e.member(g, k) = std::int16_t(rank);
}

void markGroupEnd(PairingEngine& e, int g) {
  int n = e.size(g);
  if (n < kMaxPlayers) e.member(g, n + 1) = 0;
}

bool isRated(const PlayerRecord& p) { return p.rating > 0 && !isEstimated(p.status); }

enum class Verdict { Passed, Chosen, Fallback };

Verdict judgeByeCandidate(const PlayerRecord& c, int strictness, int r, bool fallbackHeld) {
  switch (strictness) {
    case 0: return c.hadBye ? Verdict::Passed : Verdict::Chosen;
    case 2:
      if (isRated(c) && !c.hadBye) return Verdict::Chosen;
      return fallbackHeld ? Verdict::Passed : Verdict::Fallback;
    default:
      if (isRated(c) && !c.hadBye) return Verdict::Chosen;
      if (!isRated(c) && !c.hadBye && !fallbackHeld && r < 4) return Verdict::Fallback;
      return Verdict::Passed;
  }
}

// Nobody qualified: byes start over, and the highest rank still in a group gets it.
int lastResortByePlayer(PairingEngine& e) {
  for (int rank = 1; rank <= e.t.playerCount; ++rank) e.t.at(rank).hadBye = false;
  int best = 0;
  for (int g = 1; g <= kScoreGroups; ++g)
    for (int k = 1; k <= e.size(g); ++k)
      if (e.memberAt(g, k) > best) best = e.memberAt(g, k);
  return best;
}

// The lowest groups first, each from its last member up; a fallback held
// when the search runs out is taken before everybody's byes are cleared.
int searchByePlayer(PairingEngine& e) {
  int strictness = e.opt.byeStrictness;
  int fallback = 0;
  for (int g = 1; g <= kScoreGroups; ++g) {
    for (int k = e.size(g); k >= 1; --k) {
      int c = e.memberAt(g, k);
      Verdict v = judgeByeCandidate(e.t.at(c), strictness, e.r, fallback != 0);
      if (v == Verdict::Chosen) return c;
      if (v == Verdict::Fallback) fallback = c;
    }
    if (strictness != 2 && fallback != 0) return fallback;
  }
  return fallback;
}

}  // namespace

int groupForScore(int pairingScore) {
  int g = pairingScore + 1;
  if (g < 1) return 1;
  return g > kScoreGroups ? kScoreGroups : g;
}

bool roomForDirectorBye(const Tournament& t) {
  int byes = t.byeCount + 1;
  int left = pairingPool(t) - byes;
  int allByes = byes + (left > 0 && left % 2 != 0 ? 1 : 0);
  int lines = (left > 0 ? left / 2 : 0) + allByes;
  return allByes <= kMaxByes && lines <= kMaxPairings;
}

int pairingPool(const Tournament& t) { return t.playerCount - t.withdrawnCount + t.reenteredCount; }

void buildScoreGroups(PairingEngine& e) {
  Tournament& t = e.t;
  e.groups.size.fill(0);
  const StandingsOrder order = sortStandingsByScore(t, computeTieBreaks(t, TieBreakMethod::Rating));
  int n = t.playerCount;
  for (int i = 1; i <= n; ++i) {
    int p = order[std::size_t(i)];
    const PlayerRecord& rec = t.at(p);
    if (e.inByeList(p) || rec.withdrawn || rec.forcedPairing) continue;
    bool bonus = t.accelerated && e.r < 2 && i <= n / 2;
    appendToGroup(e, groupForScore(rec.score + (bonus ? 2 : 0)), p);
  }
  for (int g = 1; g <= kScoreGroups; ++g) markGroupEnd(e, g);
  e.allFactsStale();
}

int chooseByePlayer(PairingEngine& e) {
  int chosen = searchByePlayer(e);
  if (chosen == 0) chosen = lastResortByePlayer(e);
  if (chosen == 0) return 0;
  e.t.at(chosen).hadBye = true;
  GroupPosition at = locateInGroups(e, chosen);
  removeFromGroup(e, at.group, e.size(at.group) - at.fromEnd);
  return chosen;
}

void pairOddPlayerAndPropose(PairingEngine& e) {
  Tournament& t = e.t;
  int pool = pairingPool(t);
  bool roomForBye = t.byeListNext <= kMaxByes && t.nextPairingLine <= kMaxPairings;
  if ((pool - t.byeCount) % 2 != 0 && roomForBye) {
    int rank = chooseByePlayer(e);
    if (rank > 0 && recordBye(t, rank, e.opt.defaultByeValue)) e.hasBye[std::size_t(rank)] = true;
  }
  if (t.doubleBlitz)
    for (int i = 1; i <= t.playerCount; ++i) t.at(i).colourPreference = 0;
  t.pairingCount = std::int16_t(pool / 2 + (t.byeCount + 1) / 2);
  for (int g = kScoreGroups; g >= 1; --g) {
    int h = e.size(g) / 2;
    for (int i = 1; i <= h; ++i) {
      int a = e.memberAt(g, i), b = e.memberAt(g, i + h);
      for (int pass = 0; pass < 2; ++pass, std::swap(a, b)) {
        RoundEntry& entry = e.entry(a);
        entry.opponent = std::int16_t(b);
        entry.opponentRating = t.at(b).rating;
        entry.opponentColourPreference = t.at(b).colourPreference;
        t.at(a).proposedOpponentRating = t.at(b).rating;
      }
    }
  }
}

// A position before the first takes the first out; one past the last, the last.
void removeFromGroup(PairingEngine& e, int g, int k) {
  if (g < 1 || g > kScoreGroups || e.size(g) < 1) return;
  memberLeaving(e, g, k < 1 ? 1 : k > e.size(g) ? e.size(g) : k);
  int n = --e.groups.size[std::size_t(g)];
  if (n > 0) {
    for (int pos = (k < 1 ? 1 : k); pos <= n; ++pos) e.member(g, pos) = std::int16_t(e.memberAt(g, pos + 1));
    markGroupEnd(e, g);
  } else {
    e.member(g, 1) = 0;
  }
}

void insertIntoGroup(PairingEngine& e, int g, int k, int rank) {
  int n = e.size(g);
  if (g < 1 || g > kScoreGroups || n >= kMaxPlayers || k < 1 || k > n + 1) return;
  for (int pos = n; pos >= k; --pos) e.member(g, pos + 1) = e.member(g, pos);
  e.member(g, k) = std::int16_t(rank);
  ++e.groups.size[std::size_t(g)];
  markGroupEnd(e, g);
  memberJoined(e, g, k);
}

GroupPosition locateInGroups(const PairingEngine& e, int rank) {
  for (int g = 1; g <= kScoreGroups; ++g)
    for (int k = 1; k <= e.size(g); ++k)
      if (e.memberAt(g, k) == rank) return {g, e.size(g) - k};
  return {0, 0};
}

}  // namespace vk::pairing
