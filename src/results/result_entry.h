#pragma once
// Writing a round's results into both players' records. Everything here
// works on the current round, `roundsPaired`.
#include <cstdint>
#include <utility>

#include "model/tournament.h"

namespace vk::results {

struct Outcome {
  std::int16_t points;  // half-points (0..4 in double blitz)
  char code;
  char mark;
};

constexpr Outcome kWin{2, 'W', '1'};
constexpr Outcome kDraw{1, 'D', kHalfSign};
constexpr Outcome kLoss{0, 'L', '0'};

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
bool outcomeForKey(int key, bool doubleBlitz, Outcome& cursorPlayer, Outcome& opponent);

// Takes the entered result of the round out of both scores.
void undoResult(Tournament& t, int a, int b);
// Records one result for the pairing of A and B (replacing one already in).
void enterResult(Tournament& t, int a, int b, const Outcome& forA, const Outcome& forB);
// Scores one player for the round: the common step of results and adjournments.
void scorePlayer(Tournament& t, int rank, const Outcome& outcome);

// The adjournment entry of the pairing whose column A is `a` in `round`, or 0.
int adjournmentOf(const Tournament& t, int a, int round);
// W, L, D, F and the double-blitz keys do nothing on such a pairing.
bool resultsBlocked(const Tournament& t, int a, bool switchPending);
// The forfeit of an entered result: by A's points, X/F, Z/Z or F/X.
void forfeitResult(Tournament& t, int a, int b);

}  // namespace vk::results
