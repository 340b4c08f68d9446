// The newcomer's path of the README, run as the README gives it.
#include <gtest/gtest.h>

#include <filesystem>

#include "testkit/scratch_directory.h"

namespace vk::testing {
namespace {

// The key script quoted after "As a key script:" in the first-tournament
// section.
std::string firstTournamentScript() {
  const std::string readme = readWholeFile(std::string(VESKAROT_TEST_DATA) + "/../README.md");
  const std::size_t section = readme.find("### Your first tournament");
  const std::size_t intro = readme.find("As a key script:", section);
  const std::size_t open = readme.find('`', intro);
  const std::size_t close = readme.find('`', open + 1);
  if (section == std::string::npos || intro == std::string::npos || close == std::string::npos) return {};
  return readme.substr(open + 1, close - open - 1);
}

TEST(FirstTournament, TheReadmePathImportsSavesAndPairs) {
  const std::string script = firstTournamentScript();
  ASSERT_FALSE(script.empty());
  ScratchDirectory dir("first-tournament");
  std::filesystem::create_directory(dir.path() + "/examples");
  std::filesystem::copy_file(std::string(VESKAROT_TEST_DATA) + "/../examples/players.txt",
                             dir.path() + "/examples/players.txt");
  // The screen as the path ends, then the next save's proposal.
  auto run = runProgram(script + "<snap><F3>", dir.path());
  EXPECT_EQ(run.exitCode, 3) << "the script leaves the program running";
  EXPECT_NE(run.screen.find("Pairs set."), std::string::npos) << run.screen;
  EXPECT_NE(run.screen.find(" Tournament Name : open.           Veskarot          Active Players : 40."),
            std::string::npos);
  EXPECT_NE(run.screen.find("Enter name of file to save : open.1A"), std::string::npos) << "the next F3";
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/open.reg"));
}

}  // namespace
}  // namespace vk::testing
