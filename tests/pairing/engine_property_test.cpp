// The engine over many seeded random tournaments, checked against the hard
// rules rather than against hand-written pairings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "model/round_plan.h"
#include "pairing/group_facts.h"
#include "pairing/pairing_checker.h"
#include "pairing/pairing_engine.h"
#include "pairing/pairing_system.h"
#include "pairing/random_tournament.h"
#include "pairing/restrictions.h"
#include "pairing/score_groups.h"

namespace vk::testing {
namespace {

using pairing::brokenRules;
using pairing::everyGroupBlockedField;
using pairing::FieldShape;
using pairing::makeField;
using pairing::mostlySharedField;
using pairing::nearBlockedField;
using pairing::unmeetableTopField;
using pairing::SharedBy;

FieldShape shapeFor(std::uint32_t seed, std::mt19937& rng) {
  FieldShape shape;
  static const int sizes[] = {8, 9, 15, 32, 57, 120, 301, 1000};
  shape.players = sizes[seed % 8];
  shape.clubs = rng() % 2 ? 3 + int(rng() % 10) : 0;
  shape.clubSensitive = shape.clubs > 0 && rng() % 2;
  shape.teams = rng() % 3 == 0 ? 2 + int(rng() % 6) : 0;
  shape.teamPairings = shape.teams > 0 && rng() % 2;
  shape.computerEvery = rng() % 3 == 0 ? 5 + int(rng() % 10) : 0;
  shape.accelerated = rng() % 4 == 0;
  shape.doubleBlitz = rng() % 5 == 0;
  shape.withdrawPerMille = rng() % 2 ? int(rng() % 30) : 0;
  shape.directorByes = rng() % 2 ? int(rng() % 3) : 0;
  shape.directorPairs = rng() % 3 == 0 ? int(rng() % 3) : 0;
  return shape;
}

TEST(EngineProperty, EveryRoundOfRandomTournamentsKeepsTheHardRules) {
  for (std::uint32_t seed = 1; seed <= 400; ++seed) {
    std::mt19937 rng(seed);
    FieldShape shape = shapeFor(seed, rng);
    Options opt;
    opt.byeStrictness = std::int16_t(seed % 3);
    auto t = makeField(shape, rng);
    int rounds = shape.players >= 1000 ? 6 : 1 + int(rng() % kMaxRounds);
    for (int r = 1; r <= rounds; ++r) {
      pairing::pairNextRound(*t, opt, shape, rng);
      std::vector<std::string> broken = brokenRules(*t);
      ASSERT_TRUE(broken.empty()) << "seed " << seed << ", " << shape.players << " players: " << broken.front();
      pairing::enterResults(*t, rng);
    }
  }
}

// Everything a pairing may change, byte for byte: every player's record and
// the tournament's round lists, counters and orders.
class StateBytes {
 public:
  explicit StateBytes(const Tournament& t) {
    for (int p = 1; p <= t.playerCount + 1; ++p) player(t.at(p));
    put(t.roundPairings, t.pairingCount, t.nextPairingLine, t.byeList, t.byeListNext, t.byeCount);
    put(t.boardAssignments, t.boardAssignmentNext, t.nextBoardNumber);
    put(t.roundsPaired, t.roundsCompleted, t.lateEntryCount, t.resultsEntered, t.reenteredCount);
    put(t.pairingRunOpen, t.completionPending, t.roundComplete, t.pairingWarning.str(), t.allocationFailed);
  }
  const std::string& bytes() const { return bytes_; }

 private:
  void player(const PlayerRecord& p) {
    put(p.name.str(), p.rating, p.status, p.forcedPairing, p.score, p.colourPreference, p.proposedOpponentRating);
    put(p.cumulative, p.resultMark, p.resultEntered, p.withdrawn, p.hadBye, p.pairedThisRound);
    for (const RoundEntry& e : p.rounds)
      put(e.opponent, e.opponentRating, e.opponentColourPreference, e.colour, e.points, e.resultCode);
  }
  template <typename... Values>
  void put(const Values&... values) {
    (one(values), ...);
  }
  void one(const std::string& s) { bytes_ += s + '\0'; }
  void one(const Pairing& p) { put(p.white, p.black, p.board); }
  void one(const BoardAssignment& a) { put(a.player, a.board); }
  template <typename T, std::size_t N>
  void one(const std::array<T, N>& values) {
    for (const T& v : values) one(v);
  }
  template <typename T>
  void one(const T& v) {
    static_assert(std::is_arithmetic_v<T>);
    bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
  }
  std::string bytes_;
};

// Each round planned through the seam and applied, against today's engine
// run straight on a copy of the same open round and finished as the F5 run
// finished it: the two tournaments must agree in every byte, and planning
// must not have touched the tournament it read.
TEST(EngineProperty, RoundsPlannedThroughTheSeamAreTheEngineRunOnTheTournament) {
  for (std::uint32_t seed = 1; seed <= 160; ++seed) {
    std::mt19937 rng(seed);
    FieldShape shape = shapeFor(seed, rng);
    Options opt;
    opt.byeStrictness = std::int16_t(seed % 3);
    opt.defaultByeValue = std::int16_t(seed % 4 == 0 ? 1 : 2);
    auto t = makeField(shape, rng);
    auto direct = std::make_unique<Tournament>();
    int rounds = shape.players >= 1000 ? 4 : 1 + int(rng() % kMaxRounds);
    for (int r = 1; r <= rounds; ++r) {
      t->roundsCompleted = t->roundsPaired;
      pairing::withdrawSome(*t, shape, rng);
      pairing::prepareNextRound(*t);
      pairing::directorChoices(*t, shape, rng);
      *direct = *t;
      pairing::PairingEngine engine(*direct, opt);
      pairing::runPairingEngine(engine);
      direct->roundsPaired = std::int16_t(direct->roundsCompleted + 1);
      direct->lateEntryCount = 0;
      if (direct->doubleBlitz)
        for (int p = 1; p <= direct->playerCount; ++p) direct->at(p).round(direct->roundsPaired).colour = 0;

      const std::string before = StateBytes(*t).bytes();
      const RoundPlan plan = pairing::pairingSystemFor(*t).planRound(*t, opt);
      ASSERT_EQ(StateBytes(*t).bytes(), before) << "seed " << seed << " round " << r << ": the planner wrote";
      applyRound(*t, plan);
      ASSERT_EQ(StateBytes(*t).bytes(), StateBytes(*direct).bytes()) << "seed " << seed << " round " << r;
      pairing::enterResults(*t, rng);
    }
  }
}

// The planner reads a const tournament; not a byte of the object changes,
// whatever it holds (director pairs and byes, withdrawn players, a
// forbidden pair the last resort must make).
TEST(EngineProperty, PlanningLeavesTheObjectItReadUnchanged) {
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    std::mt19937 rng(seed * 31u);
    FieldShape shape = shapeFor(seed, rng);
    shape.directorPairs = 2;
    shape.directorByes = 2;
    auto t = makeField(shape, rng);
    Options opt;
    for (int r = 1; r <= 3; ++r) pairing::pairNextRound(*t, opt, shape, rng), pairing::enterResults(*t, rng);
    t->roundsCompleted = t->roundsPaired;
    pairing::prepareNextRound(*t);
    pairing::directorChoices(*t, shape, rng);
    std::vector<unsigned char> before(sizeof(Tournament));
    std::memcpy(before.data(), static_cast<const void*>(t.get()), sizeof(Tournament));
    const std::string name = t->tournamentName, stem = t->fileStem;
    (void)pairing::pairingSystemFor(*t).planRound(*t, opt);
    EXPECT_EQ(std::memcmp(before.data(), static_cast<const void*>(t.get()), sizeof(Tournament)), 0) << "seed " << seed;
    EXPECT_EQ(t->tournamentName, name);
    EXPECT_EQ(t->fileStem, stem);
  }
}

// Pairs the same tournament twice, once with the remembered group facts and
// the keyed pair check, once with the plain predicates; every line, board
// and warning must agree, and the hard rules must hold.
using FieldMaker = std::function<std::unique_ptr<Tournament>(std::mt19937&)>;
void expectSamePairings(const FieldMaker& make, const FieldShape& shape, std::uint32_t seed, int rounds) {
  Options opt;
  opt.byeStrictness = std::int16_t(seed % 3);
  std::mt19937 rngA(seed), rngB(seed);
  auto a = make(rngA);
  auto b = make(rngB);
  for (int r = 1; r <= rounds && a->roundsPaired < kMaxRounds; ++r) {
    pairing::pairNextRound(*a, opt, shape, rngA, false);
    pairing::pairNextRound(*b, opt, shape, rngB, true);
    ASSERT_EQ(a->pairingCount, b->pairingCount) << "seed " << seed << " round " << r;
    for (int s = 1; s <= a->pairingCount; ++s) {
      const Pairing& x = a->roundPairings[std::size_t(s)];
      const Pairing& y = b->roundPairings[std::size_t(s)];
      ASSERT_TRUE(x.white == y.white && x.black == y.black && x.board == y.board)
          << "seed " << seed << " round " << r << " line " << s;
    }
    ASSERT_EQ(a->pairingWarning.str(), b->pairingWarning.str()) << "seed " << seed << " round " << r;
    std::vector<std::string> broken = brokenRules(*a);
    ASSERT_TRUE(broken.empty()) << "seed " << seed << " round " << r << ": " << broken.front();
    pairing::enterResults(*a, rngA);
    pairing::enterResults(*b, rngB);
  }
}

void expectSamePairings(const FieldShape& shape, std::uint32_t seed, int rounds) {
  expectSamePairings([&](std::mt19937& rng) { return makeField(shape, rng); }, shape, seed, rounds);
}

TEST(EngineProperty, RememberedGroupFactsPairAsTheDirectPredicates) {
  for (std::uint32_t seed = 100; seed < 160; ++seed) {
    std::mt19937 shapeRng(seed);
    FieldShape shape = shapeFor(seed, shapeRng);
    if (shape.players > 301) shape.players = 301;
    expectSamePairings(shape, seed, 9);
  }
}

// Small fields of few big teams, paired far beyond what they can take: most
// pairs are forbidden, groups block and removals would block them, which is
// where the remembered facts have to be kept up to date.
TEST(EngineProperty, RememberedGroupFactsPairAsTheDirectPredicatesInCrowdedFields) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 shapeRng(seed * 7919u);
    FieldShape shape;
    shape.players = 6 + int(shapeRng() % 30);
    shape.teams = 2 + int(shapeRng() % 3);
    shape.teamPairings = shapeRng() % 4 != 0;
    shape.computerEvery = shapeRng() % 3 == 0 ? 3 + int(shapeRng() % 4) : 0;
    shape.withdrawPerMille = shapeRng() % 2 ? 20 : 0;
    shape.directorByes = int(shapeRng() % 2);
    shape.accelerated = shapeRng() % 4 == 0;
    expectSamePairings(shape, seed, kMaxRounds);
  }
}

// The fields that cost the search most, at 100 to 300 players: near-blocked
// receiving groups, every group blocked, one team, family name or club for
// nearly everybody, a group topped by computers nobody may meet; paired on
// for a few rounds from there.
TEST(EngineProperty, RememberedGroupFactsPairAsTheDirectPredicatesInTheWorstFields) {
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    int players = 100 + int(seed) * 33;
    FieldShape plain;
    plain.players = players;
    FieldShape teams = plain, clubs = plain;
    teams.teamPairings = true;
    clubs.clubSensitive = true;
    int upper = seed % 2 ? players / 3 : players / 2;
    int outOf = seed % 3 == 0 ? 10 : 100;
    pairing::UnmeetableTop computersOnTop{players, seed % 3 == 0 ? 5 : seed % 3 == 1 ? 8 : 20,
                                          seed <= 2 ? 50 : seed <= 4 ? 75 : 90, true};
    pairing::UnmeetableTop computersMetOnTop = computersOnTop;
    computersMetOnTop.computers = 6;
    computersMetOnTop.teamPairings = false;
    pairing::UnmeetableTop mostlyComputers = computersOnTop;
    mostlyComputers.computers = players * 4 / 5;
    struct Case {
      const char* name;
      FieldMaker make;
      const FieldShape& shape;
    } cases[] = {
        {"near-blocked below", [&](std::mt19937& rng) { return nearBlockedField(upper, players - upper, rng); }, plain},
        {"every group blocked", [&](std::mt19937& rng) { return everyGroupBlockedField(players, rng); }, plain},
        {"one team", [&](std::mt19937& rng) { return mostlySharedField(players, SharedBy::Team, outOf, rng); }, teams},
        {"one family name",
         [&](std::mt19937& rng) { return mostlySharedField(players, SharedBy::FamilyName, outOf, rng); }, plain},
        {"one club", [&](std::mt19937& rng) { return mostlySharedField(players, SharedBy::Club, outOf, rng); }, clubs},
        {"computers on top, one team", [&](std::mt19937& rng) { return unmeetableTopField(computersOnTop, rng); },
         teams},
        {"most of the field computers on one team",
         [&](std::mt19937& rng) { return unmeetableTopField(mostlyComputers, rng); }, teams},
        {"computers on top, met each other",
         [&](std::mt19937& rng) { return unmeetableTopField(computersMetOnTop, rng); }, plain},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      expectSamePairings(c.make, c.shape, seed, 4);
    }
  }
}

// Random groups edited as the search edits them (members leave for the
// other group and come back, move, change colour preference), the
// predicates asked of both groups at some steps and not at others: the
// remembered answers must be the all-pairs answers whenever asked, for
// every position (and one past the end). Histories are one-sided on
// purpose, so that which of two members comes first matters; some groups
// are big enough to be counted, some have one member through whom every
// allowed pair runs, some computers whom most refuse, who meet nobody in
// one group and somebody in the other.
TEST(EngineProperty, RememberedGroupFactsAnswerAsTheDirectPredicates) {
  const int preferences[] = {0, 3, -3, 4, -40, 40, 60, -60, 90};
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    std::mt19937 rng(seed);
    auto t = std::make_unique<Tournament>();
    resetTournamentData(*t, 0);
    int n = 2 + int(rng() % (seed % 4 == 0 ? 80 : 40));
    bool star = seed % 5 == 0;
    bool computers = seed % 3 == 0;
    for (int p = 1; p <= n; ++p) {
      t->at(p).name = "P" + std::to_string(p);
      t->at(p).teamCode = star ? (p == n ? "HUB" : "ALL") : "T" + std::to_string(rng() % 3);
      t->at(p).colourPreference = std::int16_t(preferences[rng() % 9]);
      if (computers) t->at(p).status = std::uint8_t(rng() % 4 == 0 ? kIsComputer : rng() % 5 ? kRefusesComputers : 0);
    }
    t->playerCount = std::int16_t(n);
    t->teamPairings = star || rng() % 2;
    t->roundsCompleted = 3;
    unsigned density = star ? 0 : 2 + rng() % 8;  // of ten pairs, how many met
    for (int q = 1; q <= 3; ++q)
      for (int a = 1; a < n; ++a)
        if (rng() % 10 < density) {
          int b = a + 1 + int(rng() % unsigned(n - a));
          t->at(a).round(q).opponent = std::int16_t(b);
        }
    Options opt;
    pairing::PairingEngine e(*t, opt);
    std::vector<int> ranks(static_cast<std::size_t>(n));
    for (int p = 1; p <= n; ++p) ranks[std::size_t(p - 1)] = p;
    std::shuffle(ranks.begin(), ranks.end(), rng);
    int inFirst = 1 + int(rng() % unsigned(n));
    for (int k = 1; k <= n; ++k) {
      int g = k <= inFirst ? 1 : 2;
      e.member(g, e.groups.size[std::size_t(g)] += 1) = std::int16_t(ranks[std::size_t(k - 1)]);
    }
    e.allFactsStale();
    for (int step = 0; step < 4 * n && e.size(1) > 0; ++step) {
      for (int g = 1; g <= 2; ++g) {
        int size = e.size(g);
        if (rng() % 3 == 0) continue;
        ASSERT_EQ(pairing::groupBlocked(e, g), pairing::groupBlockedDirect(e, g)) << "seed " << seed;
        bool every = rng() % 2;
        for (int k = every ? 1 : 1 + int(rng() % unsigned(size + 1)); k <= size + 1; k += every ? 1 : size + 2)
          ASSERT_EQ(pairing::removalBlocksGroup(e, g, k), pairing::removalBlocksGroupDirect(e, g, k))
              << "seed " << seed << " step " << step << " group " << g << " size " << size << " position " << k;
      }
      int size = e.size(1);
      int k = 1 + int(rng() % unsigned(size));
      switch (rng() % 4) {
        case 0: {
          int rank = e.memberAt(1, k);
          pairing::removeFromGroup(e, 1, k);
          pairing::insertIntoGroup(e, 2, 1 + int(rng() % unsigned(e.size(2) + 1)), rank);
          break;
        }
        case 1:
          if (e.size(2) > 0) {
            int from = 1 + int(rng() % unsigned(e.size(2)));
            int rank = e.memberAt(2, from);
            pairing::removeFromGroup(e, 2, from);
            pairing::insertIntoGroup(e, 1, 1 + int(rng() % unsigned(size + 1)), rank);
          }
          break;
        case 2: {
          int rank = e.memberAt(1, k);
          pairing::removeFromGroup(e, 1, k);
          pairing::insertIntoGroup(e, 1, 1 + int(rng() % unsigned(size)), rank);
          break;
        }
        default: pairing::setColourPreference(e, e.memberAt(1, k), preferences[rng() % 9]);
      }
    }
  }
}

// A computer whom his group refuses is learned to meet nobody there; taken
// to a group where somebody plays computers, he is in its one pair, and
// leaves the first group with no pair but the other two's.
TEST(EngineProperty, WhoMetNobodyInOneGroupMayMeetSomebodyInTheNext) {
  auto t = std::make_unique<Tournament>();
  resetTournamentData(*t, 0);
  const std::uint8_t status[] = {kIsComputer, kRefusesComputers, kRefusesComputers, 0};
  for (int p = 1; p <= 4; ++p) {
    t->at(p).name = "P" + std::to_string(p);
    t->at(p).status = status[p - 1];
  }
  t->playerCount = 4;
  Options opt;
  pairing::PairingEngine e(*t, opt);
  for (int p = 1; p <= 3; ++p) e.member(1, p) = std::int16_t(p);
  e.member(2, 1) = 4;
  e.groups.size[1] = 3;
  e.groups.size[2] = 1;
  e.allFactsStale();
  ASSERT_FALSE(pairing::groupBlocked(e, 1));  // the second group is not asked: he comes to it unlearned
  pairing::removeFromGroup(e, 1, 1);
  pairing::insertIntoGroup(e, 2, 2, 1);
  EXPECT_FALSE(pairing::groupBlocked(e, 2));
  EXPECT_FALSE(pairing::groupBlocked(e, 1));
  pairing::removeFromGroup(e, 2, 1);
  pairing::insertIntoGroup(e, 1, 1, 4);
  EXPECT_TRUE(pairing::groupBlocked(e, 2));
}

// The keyed pair check against the plain one over every pair of fields full
// of the texts the rules look at: titles, blanks, tabs and commas in names,
// letter case, empty and blank clubs and team codes, computer codes.
TEST(EngineProperty, KeyedPairCheckAnswersAsThePlainOne) {
  const char* names[] = {"Doe, Ann", "Doe, Bob", "doe, Cy", " \tDoe,Dan", "GM Roe", "GM Poe", "IM", "",
                         " ",        ",",        "Smith",   "Smith Jr",   "WGM, X", "Nm, Y",  "Roe"};
  const char* clubs[] = {"", "Club", "club", "Club ", "Other"};
  const char* teams[] = {"", "   ", "ABC", "abc", "AB", "XYZ"};
  const int statuses[] = {0, 1, 2, 11, 12, 3, 10};
  const int preferences[] = {0, 3, -3, 4, -40, 40, 60, -60, 90};
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    std::mt19937 rng(seed);
    auto t = std::make_unique<Tournament>();
    resetTournamentData(*t, 0);
    int n = 2 + int(rng() % 40);
    for (int p = 1; p <= n; ++p) {
      PlayerRecord& rec = t->at(p);
      rec.name = names[rng() % 15];
      rec.club = clubs[rng() % 5];
      rec.teamCode = teams[rng() % 6];
      rec.status = std::uint8_t(statuses[rng() % 7]);
      rec.colourPreference = std::int16_t(preferences[rng() % 9]);
    }
    t->playerCount = std::int16_t(n);
    t->roundsCompleted = std::int16_t(seed % 3 == 0 ? 0 : rng() % 5);
    t->clubsIgnored = rng() % 2;
    t->teamPairings = rng() % 2;
    for (int q = 1; q <= t->roundsCompleted; ++q)
      for (int p = 1; p <= n; ++p) t->at(p).round(q).opponent = std::int16_t(rng() % unsigned(n + 1));
    Options opt;
    pairing::PairingEngine e(*t, opt);
    for (int a = -1; a <= n + 1; ++a)
      for (int b = -1; b <= n + 1; ++b)
        ASSERT_EQ(e.mayNotPair(a, b), pairing::mayNotPair(*t, a, b))
            << "seed " << seed << ": " << a << " " << b << " round " << t->roundsCompleted;
  }
}

}  // namespace
}  // namespace vk::testing
