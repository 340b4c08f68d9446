#include "results/pairing_cell.h"

#include "screen/dialogs.h"

namespace vk::results {

namespace {
constexpr int kPlayerCellWidth = 31;  // without the team code
constexpr int kTeamCellWidth = 34;
}  // namespace

int cellPlayer(const Tournament& t, int index, int column) {
  const Pairing& p = t.roundPairings[std::size_t(index)];
  return column == kColumnA ? p.white : p.black;
}

std::string pairingCell(const Tournament& t, int index, int column) {
  int rank = cellPlayer(t, index, column);
  if (rank == kByeMarker) return std::string(t.teamStyle ? "   " : "") + "           bye            ";
  const PlayerRecord& p = t.at(rank);
  std::string cell = t.teamStyle ? "(" + screen::padRight(p.teamCode.view(), 3) + ")" : "  ";
  char mark = p.resultMark == 0 ? ' ' : p.resultMark;
  // The blank before the 3-digit rank column makes room for rank 1000.
  cell += screen::padLeft(std::to_string(rank), 4) + " [" + mark + "] ";
  return cell + screen::padRight(p.name.view(), 20);
}

std::string pairingRow(const Tournament& t, int index) {
  std::string row = pairingCell(t, index, kColumnA) + "   " + pairingCell(t, index, kColumnB);
  int board = t.roundPairings[std::size_t(index)].board;
  if (t.useBoardNumbers && board > 0) row += screen::padLeft(std::to_string(board), 5);
  return row;
}

int cellStart(const Tournament& t, int column) {
  if (column == kColumnA) return 1;
  return 1 + (t.teamStyle ? kTeamCellWidth : kPlayerCellWidth) + 3;
}

int markColumn(const Tournament& t, int column) { return cellStart(t, column) + (t.teamStyle ? 11 : 8); }

}  // namespace vk::results
