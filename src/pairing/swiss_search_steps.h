#pragma once
// The steps of the Swiss search and the work state they share; used only
// by the search's own files.
#include "pairing/pairing_engine.h"

namespace vk::pairing {

struct DropPartner {
  int rank = 0, group = 0, position = 0;
};

class SwissSearch {
 public:
  explicit SwissSearch(PairingEngine& engine) : e(engine), t(engine.t) {}
  void run();

 private:
  // The group's walk.
  void pairBlockedGroup();
  void pairUpperHalf();
  void pairNaturalOpponent();
  // Steps, in the order they are tried.
  void findReplacement();
  bool transposeFromLowerHalf();
  bool takeFromLowerGroups();
  void improveColours();
  void swapWithTopHalfEnd();
  void exchangeWithTopHalf();
  void switchWithinGroup();
  void lastResortSwitch(bool fromDrop, int position);
  bool breakUpEarlierPair(int X);
  void dropPlayer(int position);
  DropPartner findDropPartner();
  // Group edits.
  void transposeInto(int target, int source, int offset);
  void swapPositions(int target, int source, int offset);
  void notePartnerOfP(int rank);
  // Predicates.
  bool isLowestGroup(int offset) const;
  bool groupHasUnpaired(int group) const;
  bool withinRatingLimit(int rank) const;
  // Pair writing.
  void pair(int a, int b);
  void rewriteInto(int slot, int a, int b);
  void warn(bool noPairYet);

  PairingEngine& e;
  Tournament& t;
  int g = 0, i = 0, h = 0;
  int P = 0, O = 0;
  bool paired = false;
  bool handled = false;
};

}  // namespace vk::pairing
