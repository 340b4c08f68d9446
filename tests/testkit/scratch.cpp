#include "testkit/scratch.h"

#include <random>

#include "model/ranks.h"

namespace vk::testing {

std::unique_ptr<Tournament> emptyTournament() {
  auto t = std::make_unique<Tournament>();
  resetTournamentData(*t, 0);
  return t;
}

std::unique_ptr<Tournament> sessionLikeTournament() {
  auto t = std::make_unique<Tournament>();
  std::mt19937 rng(kTestSeed);
  resetTournamentData(*t, int(rng() & 1u));
  return t;
}

int addPlayer(Tournament& t, std::string_view name, int rating, std::uint8_t status) {
  int rank = ++t.playerCount;
  PlayerRecord& p = t.at(rank);
  p = PlayerRecord{};
  p.name = name;
  p.rating = std::int16_t(rating);
  p.status = status;
  p.memberId = "        ";
  p.teamCode = "   ";
  return rank;
}

}  // namespace vk::testing
