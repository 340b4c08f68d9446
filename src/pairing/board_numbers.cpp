#include "pairing/board_numbers.h"

#include <array>

namespace vk::pairing {

namespace {
int assignmentsInUse(const Tournament& t) {
  int n = t.boardAssignmentNext - 1;
  return n < 0 ? 0 : n > kMaxBoardAssignments ? kMaxBoardAssignments : n;
}

bool isFixedBoard(const Tournament& t, int board) {
  for (int a = 1; a <= assignmentsInUse(t); ++a)
    if (t.boardAssignments[std::size_t(a)].board == board) return true;
  return false;
}
}  // namespace

int boardFor(Tournament& t, int white, int black) {
  for (int a = 1; a <= assignmentsInUse(t); ++a) {
    const BoardAssignment& fixed = t.boardAssignments[std::size_t(a)];
    if (fixed.player == white || fixed.player == black) return fixed.board;
  }
  while (isFixedBoard(t, t.nextBoardNumber)) ++t.nextBoardNumber;
  return t.nextBoardNumber++;
}

void assignBoardNumbers(Tournament& t) {
  std::array<bool, kMaxPlayers + 1> byeListed{};  // the ByeList, looked up once per line
  for (int i = 1; i <= kMaxByes; ++i) {
    int rank = t.byeList[std::size_t(i)];
    if (rank >= 1 && rank <= kMaxPlayers) byeListed[std::size_t(rank)] = true;
  }
  for (int s = 1; s < t.nextPairingLine && s <= kMaxPairings; ++s) {
    Pairing& line = t.roundPairings[std::size_t(s)];
    if (line.white >= 1 && line.white <= kMaxPlayers ? byeListed[std::size_t(line.white)] : t.inByeList(line.white))
      continue;
    line.board = std::int16_t(boardFor(t, line.white, line.black));
  }
}

void moveByesToEnd(Tournament& t) {
  int n = t.pairingCount > kMaxPairings ? kMaxPairings : t.pairingCount;
  auto& lines = t.roundPairings;
  for (int count = 0; n > 0 && lines[1].black <= 0 && count < n; ++count) {
    Pairing first = lines[1];
    for (int s = 1; s < n; ++s) lines[std::size_t(s)] = lines[std::size_t(s + 1)];
    lines[std::size_t(n)] = first;
  }
}

}  // namespace vk::pairing
