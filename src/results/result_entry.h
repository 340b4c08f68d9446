#pragma once
// Writing a round's results into both players' records. Everything here
// works on the current round, `roundsPaired`.
#include <cstdint>
#include <utility>

#include "model/round_plan.h"
#include "model/tournament.h"

namespace vk::results {

// A letter key in upper case; every other key unchanged.
int foldKey(int key);

// The final points of an adjourned game's first player when `key` (W, D or
// L) was pressed on the first (kColumnA) or the second player (kColumnB).
int settledPointsOfFirst(char key, int cursorColumn);
// The result marks of both players when the first has `pointsOfFirst`.
std::pair<char, char> settledMarks(int pointsOfFirst);

// What a result key gives the player under the cursor and his opponent:
// W, L, D in either mode, CNTL-W and CNTL-D in double blitz. Returns false
// for a key that gives no result in this mode.
[[nodiscard]] bool outcomeForKey(int key, bool doubleBlitz, Outcome& cursorPlayer, Outcome& opponent);

// The adjournment entry of the pairing whose column A is `a` in `round`, or 0.
int adjournmentOf(const Tournament& t, int a, int round);
// W, L, D, F and the double-blitz keys do nothing on such a pairing.
bool resultsBlocked(const Tournament& t, int a, bool switchPending);
// The forfeit of an entered result: by A's points, X/F, Z/Z or F/X.
void forfeitResult(Tournament& t, int a, int b);

}  // namespace vk::results
