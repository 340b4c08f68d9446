// A player left over in his group drops to the lower groups; when nobody
// below will do, the last resort breaks up a pair already made.
#include <algorithm>
#include <cstdlib>

#include "pairing/group_facts.h"
#include "pairing/restrictions.h"
#include "pairing/score_groups.h"
#include "pairing/swiss_search.h"
#include "pairing/swiss_search_steps.h"

namespace vk::pairing {

namespace {

// The tentative partner of a drop: allowed, but not ideal in colours or
// (when essential) needed by his own group.
struct Tentative {
  int rank = 0, offset = 0, position = 0;
  bool essential = false;
};

}  // namespace

bool SwissSearch::dropPlayer(int position) {
  P = e.memberAt(g, position);
  DropSeat seat = pairWithLowerGroups();
  if (seat.offset == 0) {
    lastResortSwitch(true, position);
    return false;
  }
  removeFromGroup(e, g - seat.offset, seat.position);
  return true;
}

// Pairs P below his group, the nearest group first and each from its top:
// with the first who suits P's colours and whom his group can spare, or
// with the tentative partner held on the way. Offset 0: nobody would do.
DropSeat SwissSearch::pairWithLowerGroups() {
  int d = 1, j = 1;  // the candidate sits at position j of group g - d
  Tentative tent;
  auto holdTentative = [&](int C, bool essential) {
    tent = Tentative{C, d, j, essential};
    t.at(P).proposedOpponentRating = t.at(C).rating;
  };
  auto takeTentative = [&] {
    pair(P, tent.rank);
    return DropSeat{tent.offset, tent.position};
  };
  auto take = [&](int C) {
    pair(P, C);
    return DropSeat{d, j};
  };
  while (g - d > 0) {
    if (e.size(g - d) < j) {
      ++d;
      continue;
    }
    int C = e.memberAt(g - d, j);
    bool allowed = !e.mayNotPair(P, C);
    if (tent.rank != 0) {
      int gap = std::abs(t.at(P).proposedOpponentRating - t.at(C).rating);
      if (gap > e.opt.ratingDifferenceLimit && !tent.essential) return takeTentative();
      if (!tent.essential) {
        if (coloursCompatible(t, P, C) && allowed && !removalBlocksGroup(e, g - d, j)) return take(C);
      } else if (allowed && !removalBlocksGroup(e, g - d, j)) {
        if (coloursCompatible(t, P, C)) return take(C);
        holdTentative(C, false);
      }
    } else if (allowed && coloursCompatible(t, P, C) && !removalBlocksGroup(e, g - d, j)) {
      return take(C);
    } else if (allowed) {
      holdTentative(C, removalBlocksGroup(e, g - d, j));
    }
    if (++j > e.size(g - d)) {
      bool last = isLowestGroup(d);
      if (tent.rank != 0 && (!tent.essential || last)) return takeTentative();
      if (!last) {
        ++d;
        j = 1;
      }
    }
  }
  return {};
}

DropPartner SwissSearch::findDropPartner() {
  int c = e.size(g);  // from the end of P's group, the last one still unpaired
  while (c > 1 && t.at(e.memberAt(g, c)).pairedThisRound) --c;
  for (int lower = g - 1; lower >= 1; --lower)
    for (int k = 1; k <= e.size(lower); ++k) {
      int rank = e.memberAt(lower, k);
      if (!t.at(rank).pairedThisRound) return {rank, lower, k};
    }
  return {e.memberAt(g, c), g, c};
}

void SwissSearch::lastResortSwitch(bool fromDrop, int position) {
  if (fromDrop) {
    DropPartner partner = findDropPartner();
    O = partner.rank;
    if (groupBlocked(e, g)) removeFromGroup(e, g, position);
    removeFromGroup(e, partner.group, partner.position);
  } else {
    O = e.memberAt(g, i + e.size(g) / 2);
  }
  // Lines past the table were never written (recordGame drops them).
  int idx = std::min(t.nextPairingLine - 1, kMaxPairings);
  if (idx == 0) {
    pair(P, O);
    warn(true);
    return;
  }
  for (int pass = 1; pass <= 2; ++pass) {
    for (int s = idx; s >= 1; --s) {
      const Pairing& line = t.roundPairings[std::size_t(s)];
      int w = line.white, b = line.black;
      if (e.mayNotPair(w, P) && e.mayNotPair(b, P)) continue;  // neither could take P, whichever is tried
      bool whiteWeaker = b > 0 && (t.at(w).score < t.at(b).score ||
                                   (t.at(w).score == t.at(b).score && t.at(w).rating < t.at(b).rating));
      int weaker = whiteWeaker ? w : b, stronger = whiteWeaker ? b : w;
      if (breakUpEarlierPair(pass == 1 ? weaker : stronger)) return;
    }
  }
  pair(P, O);  // against the rules: nothing else is left
  warn(false);
}

// X-Y, made earlier, becomes X-P and O-Y when the rules allow both.
bool SwissSearch::breakUpEarlierPair(int X) {
  if (e.mayNotPair(X, P) || !isPairedPlayer(e, X)) return false;  // pure tests, the cheapest first
  int Y = X < 1 ? 0 : e.entry(X).opponent;
  if (e.mayNotPair(O, Y)) return false;
  rewriteInto(pairingLineOf(t, X), X, P);
  pair(O, Y);
  return true;
}

void SwissSearch::warn(bool noPairYet) {
  if (!t.teamPairings) t.pairingWarning = " Unable to maintain Swiss system rules.";
  else if (noPairYet) t.pairingWarning = " Team trouble.  Suggest re-pairing as a normal tournament.";
  else t.pairingWarning = " Team trouble. Suggest re-pairing as a normal tournament.";
}

void SwissSearch::notePartnerOfP(int rank) {
  RoundEntry& entry = e.entry(P);
  entry.opponentColourPreference = t.at(rank).colourPreference;
  entry.opponentRating = t.at(rank).rating;
}

// Member `source` of the group `offset` below moves to `target` of group g,
// the members between moving down one place (source > target when offset
// is 0). From another group, g's last member goes to the top of that group.
// Done in place, the facts told of each leaving and each arrival.
void SwissSearch::transposeInto(int target, int source, int offset) {
  int lower = g - offset;
  int moved = e.memberAt(lower, source);
  if (offset > 0) {
    int n = e.size(g);
    int setAside = e.memberAt(g, n);
    memberLeaving(e, lower, source);
    memberLeaving(e, g, n);
    for (int k = n; k > target; --k) e.member(g, k) = e.member(g, k - 1);
    for (int k = source; k > 1; --k) e.member(lower, k) = e.member(lower, k - 1);
    e.member(lower, 1) = std::int16_t(setAside);
    e.member(g, target) = std::int16_t(moved);
    memberJoined(e, g, target);
    memberJoined(e, lower, 1);
  } else {
    // The same members in another order: the facts, held by rank, hold on.
    for (int k = source; k > target; --k) e.member(g, k) = e.member(g, k - 1);
    e.member(g, target) = std::int16_t(moved);
  }
  notePartnerOfP(moved);
}

// Member `source` of the group `offset` below and member `target` of group
// g change places (source < target when offset is 0).
void SwissSearch::swapPositions(int target, int source, int offset) {
  int lower = g - offset;
  int moved = e.memberAt(lower, source);
  int displaced = e.memberAt(g, target);
  if (offset > 0) {
    removeFromGroup(e, lower, source);
    removeFromGroup(e, g, target);
    insertIntoGroup(e, lower, source, displaced);
    insertIntoGroup(e, g, target, moved);
  } else {
    // Within the group the facts, held by rank, hold on.
    e.member(g, source) = std::int16_t(displaced);
    e.member(g, target) = std::int16_t(moved);
  }
  notePartnerOfP(moved);
}

}  // namespace vk::pairing
