// The engine over many seeded random tournaments, checked against the hard
// rules rather than against hand-written pairings.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "pairing/restrictions.h"
#include "random_tournament.h"

namespace vk::testing {
namespace {

// Every broken hard rule of the round just paired, in words.
std::vector<std::string> brokenRules(const Tournament& t) {
  std::vector<std::string> broken;
  auto fail = [&](const std::string& what, int rank) {
    std::ostringstream out;
    out << what << " (rank " << rank << ", round " << t.roundsPaired << ")";
    broken.push_back(out.str());
  };
  int round = t.roundsPaired;
  std::vector<int> appearances(std::size_t(t.playerCount) + 1, 0);
  if (t.nextPairingLine - 1 != t.pairingCount) fail("pairingCount differs from the lines written", 0);
  for (int s = 1; s <= t.pairingCount; ++s) {
    const Pairing& line = t.roundPairings[std::size_t(s)];
    if (line.white < 1 || line.white > t.playerCount) {
      fail("line without a player", s);
      continue;
    }
    ++appearances[std::size_t(line.white)];
    if (line.black == kByeMarker) {
      if (!t.inByeList(line.white)) fail("bye line not in the bye list", line.white);
      continue;
    }
    if (line.black < 1 || line.black > t.playerCount) {
      fail("game without a second player", line.white);
      continue;
    }
    ++appearances[std::size_t(line.black)];
    if (t.at(line.white).round(round).opponent != line.black || t.at(line.black).round(round).opponent != line.white)
      fail("opponents do not point at each other", line.white);
    if (t.at(line.white).withdrawn || t.at(line.black).withdrawn) fail("withdrawn player paired", line.white);
    bool directorPair = t.at(line.white).forcedPairing && t.at(line.black).forcedPairing;
    if (!directorPair && pairing::mayNotPair(t, line.white, line.black) && t.pairingWarning.empty())
      fail("forbidden pair without a warning", line.white);
  }
  for (int b = 1; b <= t.byeCount; ++b)
    if (t.byeList[std::size_t(b)] < 1) fail("bye count beyond the bye list", b);
  for (int p = 1; p <= t.playerCount; ++p) {
    int expected = t.at(p).withdrawn ? 0 : 1;
    if (appearances[std::size_t(p)] != expected) fail("appears " + std::to_string(appearances[std::size_t(p)]) + " times", p);
  }
  return broken;
}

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
      pairNextRound(*t, opt, shape, rng);
      std::vector<std::string> broken = brokenRules(*t);
      ASSERT_TRUE(broken.empty()) << "seed " << seed << ", " << shape.players << " players: " << broken.front();
      enterResults(*t, rng);
    }
  }
}

// The remembered group facts must pair exactly as the all-pairs predicates.
TEST(EngineProperty, RememberedGroupFactsPairAsTheDirectPredicates) {
  for (std::uint32_t seed = 100; seed < 160; ++seed) {
    std::mt19937 shapeRng(seed);
    FieldShape shape = shapeFor(seed, shapeRng);
    if (shape.players > 301) shape.players = 301;
    Options opt;
    std::mt19937 rngA(seed), rngB(seed);
    auto a = makeField(shape, rngA);
    auto b = makeField(shape, rngB);
    for (int r = 1; r <= 9; ++r) {
      pairNextRound(*a, opt, shape, rngA, false);
      pairNextRound(*b, opt, shape, rngB, true);
      for (int s = 1; s <= a->pairingCount; ++s) {
        const Pairing& x = a->roundPairings[std::size_t(s)];
        const Pairing& y = b->roundPairings[std::size_t(s)];
        ASSERT_TRUE(x.white == y.white && x.black == y.black && x.board == y.board)
            << "seed " << seed << " round " << r << " line " << s;
      }
      ASSERT_EQ(a->pairingWarning.str(), b->pairingWarning.str());
      enterResults(*a, rngA);
      enterResults(*b, rngB);
    }
  }
}

}  // namespace
}  // namespace vk::testing
