#pragma once
// One row of the round's pairings, as the results screen, the adjourned
// games and the printed pairings list all show it.
#include <string>

#include "model/tournament.h"

namespace vk::results {

constexpr int kColumnA = 0;
constexpr int kColumnB = 1;

// The player number in a cell: `white` for column A, `black` for column B.
int cellPlayer(const Tournament& t, int index, int column);
// One player cell, or the bye marker's cell.
std::string pairingCell(const Tournament& t, int index, int column);
// Cell A, three blanks, cell B and the board number when boards are shown.
std::string pairingRow(const Tournament& t, int index);
// The column of a cell's result mark, counted from the row's first column.
int markColumn(const Tournament& t, int column);
// The cell of column B starts after cell A and three blanks.
int cellStart(const Tournament& t, int column);

}  // namespace vk::results
