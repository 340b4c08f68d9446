#pragma once
// Test helpers that need only the model: tournaments to start from and
// players added by hand, and (scratch_directory.h) what needs no model.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/tournament.h"
#include "testkit/scratch_directory.h"

namespace vk::testing {

// The seed every test session starts its random source with.
constexpr std::uint32_t kTestSeed = 12345u;

// A reset tournament with coin toss 0.
std::unique_ptr<Tournament> emptyTournament();
// A reset tournament whose coin toss is the one a test session draws first.
std::unique_ptr<Tournament> sessionLikeTournament();

// Adds a player at the end of the table (no rating order, no renumbering).
int addPlayer(Tournament& t, std::string_view name, int rating, std::uint8_t status = 0);

}  // namespace vk::testing
