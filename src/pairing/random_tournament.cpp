#include "pairing/random_tournament.h"

#include "model/round_plan.h"
#include "pairing/pairing_engine.h"
#include "pairing/pairing_system.h"
#include "pairing/score_groups.h"

namespace vk::pairing {

std::unique_ptr<Tournament> makeField(const FieldShape& shape, std::mt19937& rng) {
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

int drawResult(int whiteRating, int blackRating, bool doubleBlitz, std::mt19937& rng) {
  int roll = int(rng() % 1000) + (whiteRating - blackRating) / 2;
  int points = roll > 650 ? 2 : roll > 350 ? 1 : 0;
  if (doubleBlitz) points = roll > 800 ? 4 : roll > 600 ? 3 : roll > 400 ? 2 : roll > 200 ? 1 : 0;
  return points;
}

void enterResults(Tournament& t, std::mt19937& rng) {
  int round = t.roundsPaired;
  int full = t.doubleBlitz ? 4 : 2;
  for (int s = 1; s <= t.pairingCount; ++s) {
    const Pairing& line = t.roundPairings[std::size_t(s)];
    if (line.black <= 0) continue;
    int wp = drawResult(t.at(line.white).rating, t.at(line.black).rating, t.doubleBlitz, rng);
    enterResult(t, line.white, line.black, outcomeOfPoints(wp, t.doubleBlitz),
                outcomeOfPoints(full - wp, t.doubleBlitz));
  }
  for (int p = 1; p <= t.playerCount; ++p) t.at(p).cumulative[std::size_t(round)] = t.at(p).score;
  t.roundsCompleted = t.roundsPaired;
}

void withdrawSome(Tournament& t, const FieldShape& shape, std::mt19937& rng) {
  for (int p = 1; p <= t.playerCount && shape.withdrawPerMille > 0; ++p)
    if (!t.at(p).withdrawn && int(rng() % 1000) < shape.withdrawPerMille && t.activePlayers() > 4) {
      t.at(p).withdrawn = true;
      ++t.withdrawnCount;
    }
}

int randomFreePlayer(const Tournament& t, std::mt19937& rng) {
  for (int tries = 0; tries < 20; ++tries) {
    int p = 1 + int(rng() % unsigned(t.playerCount));
    const PlayerRecord& rec = t.at(p);
    if (!rec.withdrawn && !rec.forcedPairing && !rec.pairedThisRound && !t.inByeList(p)) return p;
  }
  return 0;
}

void directorChoices(Tournament& t, const FieldShape& shape, std::mt19937& rng) {
  int pairs = shape.directorPairs > 0 ? int(rng() % unsigned(shape.directorPairs + 1)) : 0;
  for (int k = 0; k < pairs; ++k) {
    int w = randomFreePlayer(t, rng), b = randomFreePlayer(t, rng);
    if (w == 0 || b == 0 || w == b) continue;
    recordGame(t, w, b);
    t.at(w).forcedPairing = t.at(b).forcedPairing = true;
  }
  int byes = shape.directorByes > 0 ? int(rng() % unsigned(shape.directorByes + 1)) : 0;
  for (int k = 0; k < byes; ++k) {
    int p = randomFreePlayer(t, rng);
    if (p != 0 && roomForDirectorBye(t)) recordBye(t, p, int(rng() % 3));
  }
}

void pairNextRound(Tournament& t, const Options& opt, const FieldShape& shape, std::mt19937& rng,
                   bool directPredicates) {
  t.roundsCompleted = t.roundsPaired;
  withdrawSome(t, shape, rng);
  prepareNextRound(t);
  directorChoices(t, shape, rng);
  applyRound(t, SwissSearchSystem(directPredicates).planRound(t, opt));
}

void playedAs(Tournament& t, int rank, int score, const std::string& history) {
  PlayerRecord& p = t.at(rank);
  int rounds = int(history.size());
  for (int q = 1; q <= rounds; ++q) p.round(q).colour = std::int16_t(history[std::size_t(q - 1)] == 'W' ? 1 : -1);
  p.score = p.cumulative[std::size_t(rounds)] = std::int16_t(score);
  t.roundsPaired = t.roundsCompleted = std::int16_t(rounds);
}

std::unique_ptr<Tournament> nearBlockedField(int upper, int lower, std::mt19937& rng) {
  FieldShape shape;
  shape.players = upper + lower;
  auto t = makeField(shape, rng);
  for (int p = 1; p <= t->playerCount; ++p)
    playedAs(*t, p, p <= upper ? 4 : 0, p <= upper ? "WW" : p < t->playerCount ? "BB" : "WB");
  return t;
}

std::unique_ptr<Tournament> everyGroupBlockedField(int players, std::mt19937& rng) {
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

std::unique_ptr<Tournament> mostlySharedField(int players, SharedBy by, int outOf, std::mt19937& rng) {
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

namespace {

// Seat s's opponent (seats 0..n-1, n even) in round q of a round robin:
// s and o meet where s + o is q modulo n - 1, the last seat taking whoever
// would meet himself.
int roundRobinOpponent(int seat, int q, int n) {
  int m = n - 1;
  if (seat == m) {
    for (int s = 0; s < m; ++s)
      if ((2 * s) % m == q % m) return s;
  }
  int other = ((q - seat) % m + m) % m;
  return other == seat ? m : other;
}

}  // namespace

std::unique_ptr<Tournament> unmeetableTopField(const UnmeetableTop& shape, std::mt19937& rng) {
  FieldShape field;
  field.players = shape.players;
  field.teamPairings = shape.teamPairings;
  auto t = makeField(field, rng);
  const std::string dueWhite = "BWBWBWBWBWBWB", dueBlack = "WBWBWBWBWBWBW";
  int others = shape.players - shape.computers;
  for (int p = 1; p <= shape.players; ++p) {
    PlayerRecord& rec = t->at(p);
    rec.rating = std::int16_t(2000 - 50 * (p - 1) / shape.players);
    bool computer = p <= shape.computers;
    rec.status = std::uint8_t(computer ? kIsComputer : kRefusesComputers);
    if (shape.teamPairings) rec.teamCode = computer ? "CPU" : "   ";
    bool white = computer || (p - shape.computers) * 100 <= others * shape.dueWhitePercent;
    playedAs(*t, p, 13, white ? dueWhite : dueBlack);
  }
  if (!shape.teamPairings)
    for (int q = 1; q < shape.computers; ++q)
      for (int seat = 0; seat < shape.computers; ++seat)
        t->at(seat + 1).round(q).opponent = std::int16_t(roundRobinOpponent(seat, q, shape.computers) + 1);
  return t;
}

}  // namespace vk::pairing
