#pragma once
// Test helpers that need only the model: tournaments to start from, players
// added by hand, scratch directories, fuzz seeds and a run of the program.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/tournament.h"

namespace vk::testing {

// The seed every test session starts its random source with.
constexpr std::uint32_t kTestSeed = 12345u;

// A reset tournament with coin toss 0.
std::unique_ptr<Tournament> emptyTournament();
// A reset tournament whose coin toss is the one a test session draws first.
std::unique_ptr<Tournament> sessionLikeTournament();

// Adds a player at the end of the table (no rating order, no renumbering).
int addPlayer(Tournament& t, std::string_view name, int rating, std::uint8_t status = 0);

// Runs the program binary headless with a key script; returns the final screen.
struct RunResult {
  int exitCode;
  std::string screen;
};
RunResult runProgram(const std::string& keys, const std::string& workDir, const std::string& env = {});

// Leaves an input a test used as a seed for the fuzzer `corpus`, in the
// build tree's corpus folder (the tests run in <build>/tests); elsewhere
// nothing is written.
void keepAsFuzzSeed(const std::string& corpus, const std::string& name, const std::string& bytes);

// A fresh empty directory under the test's temporary folder.
std::string freshDirectory(const std::string& name);

}  // namespace vk::testing
