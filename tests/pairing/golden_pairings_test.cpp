// The engine's choices pinned: every tournament of the golden corpus must
// pair exactly as recorded. With VESKAROT_REGENERATE_GOLDEN set (see
// scripts/regenerate-golden.sh) the run writes the corpus instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>

#include "pairing/golden_corpus.h"
#include "testkit/scratch.h"

namespace vk::testing {
namespace {

// One limit for all the files together: the test hands each call the number of differences so far.
constexpr int kDetailedMismatches = 10;

std::string corpusPath(const std::string& file) {
  return std::string(VESKAROT_TEST_DATA) + "/pairing/golden/" + file + ".txt";
}

// nullopt means the file can't be opened, as distinct from an empty one. Binary mode here and in
// writeCorpus keeps line ends as they are.
std::optional<std::string> readText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// goldenCases runs in number order, so each file's records do too. countDifferences relies on
// this, as it matches records by position.
std::map<std::string, std::vector<GoldenRecord>> playCorpus() {
  std::map<std::string, std::vector<GoldenRecord>> byFile;
  for (const GoldenCase& c : goldenCases()) byFile[c.file].push_back(playAndRecord(c));
  return byFile;
}

// ASSERT_TRUE needs a void function, and a failure leaves just this one. at() throws if a listed
// file got no tournaments.
void writeCorpus(const std::map<std::string, std::vector<GoldenRecord>>& played) {
  for (const std::string& file : goldenFiles()) {
    std::ofstream out(corpusPath(file), std::ios::binary | std::ios::trunc);
    out << corpusText(played.at(file));
    ASSERT_TRUE(out.good()) << "cannot write " << corpusPath(file);
    std::cout << "wrote " << played.at(file).size() << " tournaments to " << corpusPath(file) << "\n";
  }
}

// Compares one corpus file; reports the first few tournaments that differ
// in detail and returns how many differ.
int countDifferences(const std::string& file, const std::vector<GoldenRecord>& found, int reportedBefore) {
  std::optional<std::string> text = readText(corpusPath(file));
  if (!text) ADD_FAILURE() << "cannot read " << corpusPath(file) << "; scripts/regenerate-golden.sh writes it";
  // ADD_FAILURE doesn't stop the run. A missing file counts as an empty corpus, so every
  // tournament found differs and the played text is still handed on below.
  std::vector<GoldenRecord> expected = parseCorpus(text.value_or(""));
  int differing = 0;
  for (std::size_t k = 0; k < std::max(expected.size(), found.size()); ++k) {
    // Fills in where one side is shorter. Its header equals no real one, so firstDifference
    // reports the shape.
    static const GoldenRecord kNone{"(no tournament)", {}};
    const GoldenRecord& want = k < expected.size() ? expected[k] : kNone;
    const GoldenRecord& got = k < found.size() ? found[k] : kNone;
    std::string difference = firstDifference(want, got);
    if (difference.empty()) continue;
    // The increment sits in the condition, so every mismatch is counted even when it isn't
    // printed. With 8 reported before, the next two (8 and 9) appear in detail and a third only
    // adds to the count.
    if (reportedBefore + differing++ < kDetailedMismatches)
      ADD_FAILURE() << file << ".txt, " << got.header << "\n  " << difference;
  }
  if (differing > 0) {
    // Hands over the whole file as played, in corpus format, not just the tournaments that differ.
    std::string kept = keepFailedOutput("golden/" + file + ".txt", corpusText(found));
    if (!kept.empty()) std::cout << "the pairings found are in " << kept << "\n";
  }
  return differing;
}

TEST(GoldenPairings, EveryTournamentPairsAsRecorded) {
  std::map<std::string, std::vector<GoldenRecord>> played = playCorpus();
  // The variable's presence is what counts, so a value of 0 regenerates too. The comparison is
  // then skipped.
  if (std::getenv("VESKAROT_REGENERATE_GOLDEN") != nullptr) {
    writeCorpus(played);
    return;
  }
  int differing = 0, total = 0;
  for (const std::string& file : goldenFiles()) {
    differing += countDifferences(file, played[file], differing);
    total += int(played[file].size());
  }
  EXPECT_EQ(differing, 0) << differing << " of " << total << " tournaments pair differently from the corpus; "
                          << "when the change is meant, run scripts/regenerate-golden.sh";
}

// The corpus is only as good as the shapes it holds: each feature of the
// generator appears in enough tournaments, small and large.
TEST(GoldenPairings, TheCorpusHoldsEveryShape) {
  // Draws the cases without playing them. Field sizes by file follow from the numbers alone (6
  // large, 98 medium); most other counts depend on the draws, so a change to shapeFor or
  // optionsFor can push one below its minimum.
  std::vector<GoldenCase> cases = goldenCases();
  auto count = [&](auto has) { return std::count_if(cases.begin(), cases.end(), has); };
  struct Feature {
    const char* name;
    long atLeast;
    long found;
  } features[] = {
      {"two players", 1, count([](const GoldenCase& c) { return c.shape.players == 2; })},
      {"a thousand players", 1, count([](const GoldenCase& c) { return c.shape.players == kMaxPlayers; })},
      {"large fields", 4, count([](const GoldenCase& c) { return c.file == "large"; })},
      {"medium fields", 50, count([](const GoldenCase& c) { return c.file == "medium"; })},
      {"fourteen rounds", 10, count([](const GoldenCase& c) { return c.rounds == kMaxRounds; })},
      {"club-sensitive", 20, count([](const GoldenCase& c) { return c.shape.clubSensitive; })},
      {"team pairings", 20, count([](const GoldenCase& c) { return c.shape.teamPairings; })},
      {"computers", 20, count([](const GoldenCase& c) { return c.shape.computerEvery > 0; })},
      {"accelerated", 20, count([](const GoldenCase& c) { return c.shape.accelerated; })},
      {"double blitz", 20, count([](const GoldenCase& c) { return c.shape.doubleBlitz; })},
      {"withdrawals", 20, count([](const GoldenCase& c) { return c.shape.withdrawPerMille > 0; })},
      {"director byes", 20, count([](const GoldenCase& c) { return c.shape.directorByes > 0; })},
      {"director pairs", 20, count([](const GoldenCase& c) { return c.shape.directorPairs > 0; })},
      {"strict byes", 20, count([](const GoldenCase& c) { return c.options.byeStrictness == 2; })},
      {"half-point byes", 10, count([](const GoldenCase& c) { return c.options.defaultByeValue == 1; })},
  };
  // EXPECT rather than ASSERT, so one run names every feature that falls short.
  for (const Feature& f : features) EXPECT_GE(f.found, f.atLeast) << f.name;
}

// A mismatch names the round and the pairing line, or says what is missing.
TEST(GoldenPairings, ADifferenceNamesTheRoundAndLine) {
  const GoldenRecord recorded{"tournament 7: 5 players", {"round 1: 1-4:1 5-2:2 3=B", "round 2: 2-1:1 3-5:2 4=B"}};
  // Each case puts other lines under the same header. In the last, an extra warning shifts what
  // follows, so `round 2:` meets `round 1!`; the labels differ and both lines are shown whole.
  struct Case {
    std::vector<std::string> found;
    std::string expected;
  } cases[] = {
      {{"round 1: 1-4:1 5-2:2 3=B", "round 2: 2-1:1 3-5:2 4=B"}, ""},
      {{"round 1: 1-4:1 5-2:2 3=B", "round 2: 2-1:1 5-3:2 4=B"}, "round 2, line 2: expected 3-5:2, found 5-3:2"},
      {{"round 1: 1-4:1 5-2:2", "round 2: 2-1:1 3-5:2 4=B"}, "round 1, line 3: expected 3=B, found nothing"},
      {{"round 1: 1-4:1 5-2:2 3=B"}, "expected `round 2: 2-1:1 3-5:2 4=B`, found nothing more"},
      {{"round 1: 1-4:1 5-2:2 3=B", "round 1! Warning", "round 2: 2-1:1 3-5:2 4=B"},
       "expected `round 2: 2-1:1 3-5:2 4=B`, found `round 1! Warning`"},
  };
  // The last line found labels a failure, so every case needs at least one.
  for (const Case& c : cases)
    EXPECT_EQ(firstDifference(recorded, {recorded.header, c.found}), c.expected) << c.found.back();
  EXPECT_EQ(firstDifference(recorded, {"tournament 7: 6 players", recorded.lines}),
            "the shape: expected `tournament 7: 5 players`, found `tournament 7: 6 players`");
  // Two blanks follow the mark: playAndRecord writes one, and a warning text may begin with its
  // own.
  const GoldenRecord warned{"tournament 8: 2 players",
                            {"round 2: 1-2:1", "round 2!  Unable to maintain Swiss system rules."}};
  EXPECT_EQ(
      firstDifference(warned, {warned.header, {"round 2: 1-2:1", "round 2!  Other"}}),
      "round 2, the warning: expected `round 2!  Unable to maintain Swiss system rules.`, found `round 2!  Other`");
  // A round trip: the `#` lines that corpusText puts on top must drop out again, leaving one
  // record. ASSERT_EQ keeps front() from running on an empty vector.
  std::vector<GoldenRecord> parsed = parseCorpus(corpusText({recorded}));
  ASSERT_EQ(parsed.size(), 1u);
  EXPECT_EQ(firstDifference(recorded, parsed.front()), "");
}

}  // namespace
}  // namespace vk::testing
