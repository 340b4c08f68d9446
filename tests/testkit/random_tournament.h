#pragma once
// Seeded random tournaments for the engine's property tests and benchmark:
// players with clubs, teams and computers, withdrawals, director byes and
// pairs, and results drawn from the rating difference. Header-only so the
// benchmark can share it.
#include <memory>
#include <random>
#include <string>

#include "pairing/colour_allocation.h"
#include "pairing/pairing_engine.h"
#include "pairing/score_groups.h"

namespace vk::testing {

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

inline std::unique_ptr<Tournament> makeField(const FieldShape& shape, std::mt19937& rng) {
  auto t = std::make_unique<Tournament>();
  resetTournamentData(*t, int(rng() & 1u));
  for (int i = 1; i <= shape.players; ++i) {
    PlayerRecord& p = t->at(i);
    p.name = "P" + std::to_string(i) + ", X";
    p.rating = std::int16_t(rng() % 8 == 0 ? 0 : 1000 + int(rng() % 1400));
    p.memberId = "        ";
    p.teamCode = shape.teams > 0 ? "T" + std::to_string(rng() % unsigned(shape.teams)) : "   ";
    if (shape.clubs > 0) p.club = "C" + std::to_string(rng() % unsigned(shape.clubs));
    if (shape.computerEvery > 0 && i % shape.computerEvery == 0) p.status = kIsComputer;
    if (shape.computerEvery > 0 && i % shape.computerEvery == 1) p.status = kRefusesComputers;
  }
  t->playerCount = std::int16_t(shape.players);
  sortRosterByRating(*t);
  t->accelerated = shape.accelerated;
  t->doubleBlitz = shape.doubleBlitz;
  t->teamPairings = shape.teamPairings;
  t->teamStyle = shape.teamPairings;
  t->clubsIgnored = !shape.clubSensitive;
  return t;
}

// Points (half-points) for the white player: the stronger wins more often.
inline int drawResult(int whiteRating, int blackRating, bool doubleBlitz, std::mt19937& rng) {
  int roll = int(rng() % 1000) + (whiteRating - blackRating) / 2;
  int points = roll > 650 ? 2 : roll > 350 ? 1 : 0;
  if (doubleBlitz) points = roll > 800 ? 4 : roll > 600 ? 3 : roll > 400 ? 2 : roll > 200 ? 1 : 0;
  return points;
}

inline char resultCode(int points, bool doubleBlitz) {
  if (doubleBlitz) return "LDW&$"[points];
  return "LDW"[points];
}

// Results for every game of the round just paired; the round completes.
inline void enterResults(Tournament& t, std::mt19937& rng) {
  int round = t.roundsPaired;
  int full = t.doubleBlitz ? 4 : 2;
  for (int s = 1; s <= t.pairingCount; ++s) {
    const Pairing& line = t.roundPairings[std::size_t(s)];
    if (line.black <= 0) continue;
    int wp = drawResult(t.at(line.white).rating, t.at(line.black).rating, t.doubleBlitz, rng);
    int sides[2][2] = {{line.white, wp}, {line.black, full - wp}};
    for (auto& side : sides) {
      PlayerRecord& p = t.at(side[0]);
      p.round(round).points = std::int16_t(side[1]);
      p.round(round).resultCode = resultCode(side[1], t.doubleBlitz);
      p.score = std::int16_t(p.score + side[1]);
    }
  }
  for (int p = 1; p <= t.playerCount; ++p) t.at(p).cumulative[std::size_t(round)] = t.at(p).score;
  t.roundsCompleted = t.roundsPaired;
}

inline void withdrawSome(Tournament& t, const FieldShape& shape, std::mt19937& rng) {
  for (int p = 1; p <= t.playerCount && shape.withdrawPerMille > 0; ++p)
    if (!t.at(p).withdrawn && int(rng() % 1000) < shape.withdrawPerMille && t.activePlayers() > 4) {
      t.at(p).withdrawn = true;
      ++t.withdrawnCount;
    }
}

inline int randomFreePlayer(const Tournament& t, std::mt19937& rng) {
  for (int tries = 0; tries < 20; ++tries) {
    int p = 1 + int(rng() % unsigned(t.playerCount));
    const PlayerRecord& rec = t.at(p);
    if (!rec.withdrawn && !rec.forcedPairing && !rec.pairedThisRound && !t.inByeList(p)) return p;
  }
  return 0;
}

// Director pairs and byes as the F5 dialog would accept them.
inline void directorChoices(Tournament& t, const FieldShape& shape, std::mt19937& rng) {
  int pairs = shape.directorPairs > 0 ? int(rng() % unsigned(shape.directorPairs + 1)) : 0;
  for (int k = 0; k < pairs; ++k) {
    int w = randomFreePlayer(t, rng), b = randomFreePlayer(t, rng);
    if (w == 0 || b == 0 || w == b) continue;
    pairing::commitPairing(t, w, b);
    t.at(w).forcedPairing = t.at(b).forcedPairing = true;
  }
  int byes = shape.directorByes > 0 ? int(rng() % unsigned(shape.directorByes + 1)) : 0;
  for (int k = 0; k < byes; ++k) {
    int p = randomFreePlayer(t, rng);
    if (p != 0 && pairing::roomForDirectorBye(t)) pairing::giveBye(t, p, int(rng() % 3));
  }
}

// Pairs the next round as a fully automatic F5 run would, after the
// director's choices of the shape.
inline void pairNextRound(Tournament& t, const Options& opt, const FieldShape& shape, std::mt19937& rng,
                          bool directPredicates = false) {
  t.roundsCompleted = t.roundsPaired;
  withdrawSome(t, shape, rng);
  pairing::prepareNextRound(t);
  directorChoices(t, shape, rng);
  pairing::PairingEngine engine(t, opt);
  engine.directPredicates = directPredicates;
  pairing::runPairingEngine(engine);
  t.roundsPaired = std::int16_t(t.roundsCompleted + 1);
  if (t.doubleBlitz)
    for (int p = 1; p <= t.playerCount; ++p) t.at(p).round(t.roundsPaired).colour = 0;
}

// The fields that cost the search most, each built over makeField's
// players (ranked by rating) with the histories that make it hard.

// Sets rounds 1..history.size() complete with every player's score as given
// and the colours of `history` ('W' or 'B' per round).
inline void playedAs(Tournament& t, int rank, int score, const std::string& history) {
  PlayerRecord& p = t.at(rank);
  int rounds = int(history.size());
  for (int q = 1; q <= rounds; ++q) p.round(q).colour = std::int16_t(history[std::size_t(q - 1)] == 'W' ? 1 : -1);
  p.score = p.cumulative[std::size_t(rounds)] = std::int16_t(score);
  t.roundsPaired = t.roundsCompleted = std::int16_t(rounds);
}

// Round 3: `upper` players who all had white twice (none may meet another)
// above `lower` who all had black twice, except the lowest rated, who
// alternated: every drop leaves a group whose only allowed pairs run
// through one player.
inline std::unique_ptr<Tournament> nearBlockedField(int upper, int lower, std::mt19937& rng) {
  FieldShape shape;
  shape.players = upper + lower;
  auto t = makeField(shape, rng);
  for (int p = 1; p <= t->playerCount; ++p)
    playedAs(*t, p, p <= upper ? 4 : 0, p <= upper ? "WW" : p < t->playerCount ? "BB" : "WB");
  return t;
}

// Round 6: ten score groups of equal size, alternately due white and due
// black twice over; nobody may meet his own group, everybody the next.
inline std::unique_ptr<Tournament> everyGroupBlockedField(int players, std::mt19937& rng) {
  FieldShape shape;
  shape.players = players;
  auto t = makeField(shape, rng);
  int perGroup = (players + 9) / 10;
  for (int p = 1; p <= players; ++p) {
    int group = (p - 1) / perGroup;
    playedAs(*t, p, 9 - group, group % 2 == 0 ? "BWBWW" : "WBWBB");
  }
  return t;
}

// Round 1: all but one player in `outOf` share a team (team pairings), a
// family name or (club-sensitive) a club; the others have their own.
enum class SharedBy { Team, FamilyName, Club };
inline std::unique_ptr<Tournament> mostlySharedField(int players, SharedBy by, int outOf, std::mt19937& rng) {
  FieldShape shape;
  shape.players = players;
  shape.teamPairings = by == SharedBy::Team;
  shape.clubSensitive = by == SharedBy::Club;
  auto t = makeField(shape, rng);
  for (int p = 1; p <= players; ++p) {
    bool shared = p % outOf != 0;
    std::string own = std::to_string(p);
    std::string ownCode{char('a' + p / 676 % 26), char('a' + p / 26 % 26), char('a' + p % 26)};
    PlayerRecord& rec = t->at(p);
    if (by == SharedBy::Team) rec.teamCode = shared ? "BIG" : ownCode;
    if (by == SharedBy::FamilyName) rec.name = (shared ? "Smith, P" : "P") + own + (shared ? "" : ", X");
    if (by == SharedBy::Club) rec.club = shared ? "Big Club" : "Club " + own;
  }
  return t;
}

}  // namespace vk::testing
