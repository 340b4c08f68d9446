#pragma once
// Seeded random tournaments for the engine's property tests, its benchmark
// and anyone checking a pairing system at scale: players with clubs, teams
// and computers, withdrawals, director byes and pairs, and results drawn
// from the rating difference. The same seed and shape always give the same
// tournament.
#include <memory>
#include <random>
#include <string>

#include "model/options.h"
#include "model/tournament.h"

namespace vk::pairing {

struct FieldShape {
  int players = 40;
  int clubs = 0;          // 0: no clubs
  int teams = 0;          // 0: no team codes
  int computerEvery = 0;  // every n-th player a computer, the next refuses them
  bool accelerated = false;
  bool doubleBlitz = false;
  bool teamPairings = false;
  bool clubSensitive = false;
  int withdrawPerMille = 0;  // per round and player
  int directorByes = 0;      // per round, at most
  int directorPairs = 0;     // per round, at most
};

std::unique_ptr<Tournament> makeField(const FieldShape& shape, std::mt19937& rng);

// Points (half-points) for the white player: the stronger wins more often.
int drawResult(int whiteRating, int blackRating, bool doubleBlitz, std::mt19937& rng);
// Results for every game of the round just paired; the round completes.
void enterResults(Tournament& t, std::mt19937& rng);
void withdrawSome(Tournament& t, const FieldShape& shape, std::mt19937& rng);
int randomFreePlayer(const Tournament& t, std::mt19937& rng);
// Director pairs and byes as the F5 dialog would accept them.
void directorChoices(Tournament& t, const FieldShape& shape, std::mt19937& rng);
// Pairs the next round as a fully automatic F5 run would, after the
// director's choices of the shape, through the Swiss search system.
void pairNextRound(Tournament& t, const Options& opt, const FieldShape& shape, std::mt19937& rng,
                   bool directPredicates = false);

// The fields that cost the search most, each built over makeField's
// players (ranked by rating) with the histories that make it hard.

// Sets rounds 1..history.size() complete with every player's score as given
// and the colours of `history` ('W' or 'B' per round).
void playedAs(Tournament& t, int rank, int score, const std::string& history);
// Round 3: `upper` players who all had white twice (none may meet another)
// above `lower` who all had black twice, except the lowest rated, who
// alternated: every drop leaves a group whose only allowed pairs run
// through one player.
std::unique_ptr<Tournament> nearBlockedField(int upper, int lower, std::mt19937& rng);
// Round 6: ten score groups of equal size, alternately due white and due
// black twice over; nobody may meet his own group, everybody the next.
std::unique_ptr<Tournament> everyGroupBlockedField(int players, std::mt19937& rng);
// Round 1: all but one player in `outOf` share a team (team pairings), a
// family name or (club-sensitive) a club; the others have their own.
enum class SharedBy { Team, FamilyName, Club };
std::unique_ptr<Tournament> mostlySharedField(int players, SharedBy by, int outOf, std::mt19937& rng);
// Round 14, one score group, ratings within 50 points: the `computers`
// top-rated are computers whom every other player refuses, and who may not
// meet each other either: on one team (team pairings) or, without team
// pairings, having met each other in rounds 1 to computers - 1 (an even
// number, at most 14). Of the others, the top `dueWhitePercent` alternated
// colours ending with black (mildly due white), the rest the mirror.
struct UnmeetableTop {
  int players = 1000;
  int computers = 5;
  int dueWhitePercent = 75;
  bool teamPairings = true;
};
std::unique_ptr<Tournament> unmeetableTopField(const UnmeetableTop& shape, std::mt19937& rng);

}  // namespace vk::pairing
