#pragma once
// A paired round as a value, and the two writes of the round cycle: a
// planned round applied to the tournament, and one game's result entered.
// Every round the program holds reaches the tournament through these, so a
// round read from a file, built by a test or planned by a pairing system
// lands the same way.
#include <cstdint>
#include <optional>
#include <vector>

#include "model/standings.h"
#include "model/tournament.h"

namespace vk {

// One player's record for the round as the planner left it: his game or
// bye, and the marks the pairing leaves on him (colour need, the proposed
// opponent's rating, whether he has had a bye).
struct PlannedPlayer {
  RoundEntry entry;
  std::int16_t score = 0;
  std::int16_t cumulative = 0;  // after the round
  std::int16_t colourPreference = 0;
  std::int16_t proposedOpponentRating = 0;
  char resultMark = 0;
  bool resultEntered = false;
  bool hadBye = false;
  bool pairedThisRound = false;
};

// A player's record for round `round` as it stands: what a planner that
// pairs a copy of the tournament reads off it; applyRound writes it back.
[[nodiscard]] PlannedPlayer plannedPlayerOf(const PlayerRecord& p, int round);

// A bye of the round: its player and its half-points.
struct PlannedBye {
  std::int16_t rank = 0;
  std::int16_t points = 0;
};

struct RoundPlan {
  int round = 0;  // the round paired: roundsCompleted + 1
  // The round's lines from line 1: games with white first and their boards,
  // bye lines (black = kByeMarker) after them.
  std::vector<Pairing> lines;
  std::vector<PlannedBye> byes;  // in the order of the bye list
  std::int16_t pairingCount = 0;
  std::int16_t nextPairingLine = 0;  // 0: the line after the last
  std::int16_t nextBoardNumber = 1;
  PString<80> warning;
  // The last resort may break up a director's pair; the director must not
  // learn it only from the pairings list.
  bool directorPairBroken = false;
  // Each player as the planner left him ([rank - 1]); empty for a round of
  // games alone (read from a file, built by a test), whose entries follow
  // from its lines.
  std::vector<PlannedPlayer> players;
  // The tie-break values the planner ranked the players by, when it ranked
  // them by any; the cross table sorted by standings goes on by them until
  // the director next asks for standings.
  std::optional<TieBreakValues> rankedBy;
};

// Writes the round onto the tournament and counts it as paired. A round of
// a double-blitz event carries no colours: each game is two, one with each.
void applyRound(Tournament& t, const RoundPlan& plan);

// A game of `white` against `black` in the round being paired, white first:
// both entries and the line at `nextPairingLine`.
void recordGame(Tournament& t, int white, int black);
// A bye worth `points` half-points in the round being paired. Returns false,
// changing nothing, when the bye list or the pairing table is full.
bool recordBye(Tournament& t, int rank, int points);

// What one side of a game scores.
struct Outcome {
  std::int16_t points;  // half-points (0..4 in double blitz)
  char code;
  char mark;
};

constexpr Outcome kWin{2, 'W', '1'};
constexpr Outcome kDraw{1, 'D', kHalfSign};
constexpr Outcome kLoss{0, 'L', '0'};
// The better sides of a double-blitz match of two games: 2-0 and 1½-½.
constexpr Outcome kMatchTwo{4, '$', '2'};
constexpr Outcome kMatchOneAndHalf{3, '&', '&'};

// The mark a game or a bye worth `points` half-points leaves: 1, ½ or 0.
[[nodiscard]] char resultMarkOf(int points);
// The outcome worth `points` half-points: of a game, or of a double-blitz match.
[[nodiscard]] Outcome outcomeOfPoints(int points, bool doubleBlitz);

// Records one result in round `roundsPaired` for the pairing of A and B,
// replacing one already in.
void enterResult(Tournament& t, int a, int b, const Outcome& forA, const Outcome& forB);
// Takes the entered result of the round out of both scores.
void undoResult(Tournament& t, int a, int b);
// Scores one player for the round: the common step of results and adjournments.
void scorePlayer(Tournament& t, int rank, const Outcome& outcome);

}  // namespace vk
