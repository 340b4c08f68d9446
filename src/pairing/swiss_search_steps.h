#pragma once
// The steps of the Swiss search and the work state they share; used only
// by the search's own files.
#include "pairing/pairing_engine.h"

namespace vk::pairing {

struct DropPartner {
  int rank = 0, group = 0, position = 0;
};

// Where a drop's partner sat: `offset` groups below the drop's own group, at
// `position`; offset 0 when nobody below would do.
struct DropSeat {
  int offset = 0, position = 0;
};

// The search's working names, shared by its steps:
//   e, t  the engine and its tournament;
//   g     the score group being paired, the highest first;
//   h     half its size when its walk began: positions 1..h are the upper half;
//   i     the upper-half position being paired; its natural opponent is at i + h;
//   P     the player being paired or dropped;
//   O     his natural opponent, or whom the last resort pairs him with.
// Locals use the same letters: C is a candidate opponent for P, k a position
// in group g, d how many groups below g a candidate sits and j his position
// there; X-Y is a pair made earlier that may be broken up.
class SwissSearch {
 public:
  explicit SwissSearch(PairingEngine& engine) : e(engine), t(engine.t) {}
  void run();

 private:
  // The group's walk.
  void pairBlockedGroup();
  void pairUpperHalf();
  void pairNaturalOpponent();
  // Steps, in the order they are tried; a bool step returns true when it
  // paired P, false when it found no pair it may make.
  void findReplacement();
  [[nodiscard]] bool transposeFromLowerHalf();
  [[nodiscard]] bool takeFromLowerGroups();
  [[nodiscard]] bool improveColours();
  [[nodiscard]] bool swapWithTopHalfEnd();
  [[nodiscard]] bool exchangeWithTopHalf();
  [[nodiscard]] bool switchWithinGroup();
  void lastResortSwitch(bool fromDrop, int position);
  [[nodiscard]] bool breakUpEarlierPair(int X);
  // True when P was paired below his group; false when the last resort
  // took over, which itself takes P out of his group if that is blocked.
  [[nodiscard]] bool dropPlayer(int position);
  DropSeat pairWithLowerGroups();
  DropPartner findDropPartner();
  // Group edits.
  void transposeInto(int target, int source, int offset);
  void swapPositions(int target, int source, int offset);
  void notePartnerOfP(int rank);
  // Predicates.
  bool isLowestGroup(int offset) const;
  bool groupHasUnpaired(int group) const;
  bool withinRatingLimit(int rank) const;
  // P is known to meet nobody in his group: the steps within it would fail.
  bool pMeetsNobodyHere() const { return !e.directPredicates && e.isolated[std::size_t(P)]; }
  // Pair writing.
  void pair(int a, int b);
  void rewriteInto(int slot, int a, int b);
  void warn(bool noPairYet);

  PairingEngine& e;
  Tournament& t;
  int g = 0, i = 0, h = 0;  // group, position, half size: see above
  int P = 0, O = 0;         // ranks
};

}  // namespace vk::pairing
