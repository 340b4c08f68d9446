#include "model/tournament.h"

#include "model/ranks.h"

namespace vk {

bool Tournament::inByeList(int rank) const {
  if (rank < 1) return false;
  for (int i = 1; i <= kMaxByes; ++i)
    if (byeList[std::size_t(i)] == rank) return true;
  return false;
}

namespace {
// What a reset leaves alone: the round's pairing count, the completion
// still owed, the board counter and the undo copies of the last pairing run.
// A file read after the reset sets what it holds; the rest carries over.
struct KeptOverReset {
  std::int16_t pairingCount, nextBoardNumber, byeCountSaved, nextPairingLineSaved, resultsEnteredSaved;
  bool completionPending, useBoardNumbersSaved, fullyAutomatic;

  explicit KeptOverReset(const Tournament& t)
      : pairingCount(t.pairingCount),
        nextBoardNumber(t.nextBoardNumber),
        byeCountSaved(t.byeCountSaved),
        nextPairingLineSaved(t.nextPairingLineSaved),
        resultsEnteredSaved(t.resultsEnteredSaved),
        completionPending(t.completionPending),
        useBoardNumbersSaved(t.useBoardNumbersSaved),
        fullyAutomatic(t.fullyAutomatic) {}

  void putBack(Tournament& t) const {
    t.pairingCount = pairingCount;
    t.nextBoardNumber = nextBoardNumber;
    t.byeCountSaved = byeCountSaved;
    t.nextPairingLineSaved = nextPairingLineSaved;
    t.resultsEnteredSaved = resultsEnteredSaved;
    t.completionPending = completionPending;
    t.useBoardNumbersSaved = useBoardNumbersSaved;
    t.fullyAutomatic = fullyAutomatic;
  }
};
}  // namespace

void resetTournamentData(Tournament& t, int coinToss) {
  const KeptOverReset kept(t);
  t = Tournament{};
  kept.putBack(t);
  t.reservedHeaderWord = 0;
  t.coinToss = std::int16_t(coinToss);
  t.roundComplete = true;
  t.dataSaved = true;
}

void startRoundLists(Tournament& t) {
  t.byeList.fill(0);
  t.byeListNext = 1;
  t.byeCount = 0;
  t.nextPairingLineSaved = t.nextPairingLine;
  t.nextPairingLine = 1;
}

void updateRoundComplete(Tournament& t) {
  t.roundComplete =
      t.roundsPaired <= 0 ||
      t.playerCount + t.reenteredCount - 2 * t.resultsEntered - t.byeCount - t.withdrawnCount - t.lateEntryCount <= 0;
}

void sortRosterByRating(Tournament& t) {
  if (t.roundsPaired > 0) return;
  t.rosterSorted = true;
  int n = t.playerCount;
  // This exact Shell sort fixes where equal ratings land, and so the ranks.
  for (int gap = n / 2; gap > 0; gap /= 2) {
    for (int i = gap + 1; i <= n; ++i) {
      for (int j = i - gap; j > 0; j -= gap) {
        if (t.at(j).rating < t.at(j + gap).rating) std::swap(t.at(j), t.at(j + gap));
        else break;
      }
    }
  }
}

}  // namespace vk
