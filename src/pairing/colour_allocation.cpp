#include "pairing/colour_allocation.h"

#include <cstdlib>

#include "model/round_plan.h"
#include "pairing/group_facts.h"

namespace vk::pairing {

namespace {
int colourIn(const PlayerRecord& p, int round) { return round >= 1 ? p.round(round).colour : 0; }

int sumOfColours(const PlayerRecord& p, int r) {
  int sum = 0;
  for (int q = 1; q <= r; ++q) sum += p.round(q).colour;
  return sum;
}

// On equal needs the higher placed takes the colour both are due.
bool firstIsHigherPlaced(const PlayerRecord& a, const PlayerRecord& b) {
  if (a.score != b.score) return a.score > b.score;
  return a.rating >= b.rating;
}

// True when a takes white.
bool whiteForFirst(const PlayerRecord& a, const PlayerRecord& b) {
  int A = a.colourPreference, B = b.colourPreference;
  if (A == 0) return B >= 0;
  if (B == 0) return A < 0;
  if ((A < 0) != (B < 0)) return A < 0;
  if (A == B) return firstIsHigherPlaced(a, b) == (A < 0);
  return A < B;
}
}  // namespace

int lastColour(const PlayerRecord& p, int r) {
  if (r > 0 && colourIn(p, r) != 0) return colourIn(p, r);
  if (r > 1) return colourIn(p, r - 1);
  return 0;
}

int previousColour(const PlayerRecord& p, int r) {
  if (colourIn(p, r) != 0 && colourIn(p, r - 1) != 0) return colourIn(p, r - 1);
  return colourIn(p, r - 2);
}

void computeColourPreferences(Tournament& t) {
  int r = t.roundsCompleted;
  for (int rank = 1; rank <= t.playerCount; ++rank) {
    PlayerRecord& p = t.at(rank);
    int v = 3 * sumOfColours(p, r);
    if (std::abs(v) >= 6) v *= 10;
    if (std::abs(v) < 10 && r > 1) {
      int last = lastColour(p, r);
      v = last == previousColour(p, r) ? 40 * last : v + last;
    }
    p.colourPreference = std::int16_t(v);
  }
}

void allocateColours(PairingEngine& e, int a, int b) {
  Tournament& t = e.t;
  if (a < 1 || b < 1 || a > t.playerCount || b > t.playerCount) return;
  if (e.r == 0) {
    int parity = ((t.nextPairingLine - t.byeCount) % 2 + 2) % 2;
    if (parity == ((t.coinToss % 2) + 2) % 2) recordGame(t, a, b);
    else recordGame(t, b, a);
    return;
  }
  PlayerRecord& pa = t.at(a);
  PlayerRecord& pb = t.at(b);
  if (e.r == 1 && pa.hadBye && pa.colourPreference != -pb.colourPreference)
    setColourPreference(e, a, -pb.colourPreference);
  if (whiteForFirst(pa, pb)) recordGame(t, a, b);
  else recordGame(t, b, a);
}

}  // namespace vk::pairing
