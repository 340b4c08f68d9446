#pragma once
// The golden corpus: a few hundred seeded tournaments of every shape, played
// round after round, whose pairings are kept as text under
// tests/pairing/golden/ so that any change in what the engine chooses shows.
#include <cstdint>
#include <string>
#include <vector>

#include "model/options.h"
#include "pairing/random_tournament.h"

namespace vk::testing {

using pairing::FieldShape;

// One tournament of the corpus, drawn from its number alone.
struct GoldenCase {
  int number = 0;
  FieldShape shape;
  Options options;
  int rounds = 0;
  std::string file;  // the corpus file it is kept in: "small", "medium" or "large"
};

std::vector<GoldenCase> goldenCases();
const std::vector<std::string>& goldenFiles();

// What a corpus file holds of one tournament: its header line (number and
// shape), then per round one line of its pairings and, when the run warned,
// one line of the warning.
struct GoldenRecord {
  std::string header;
  std::vector<std::string> lines;
};

std::string headerOf(const GoldenCase& c);
// Plays the tournament and writes down every round as the program lists it.
GoldenRecord playAndRecord(const GoldenCase& c);

// A corpus file's text and back ('#' lines are comments).
std::string corpusText(const std::vector<GoldenRecord>& records);
std::vector<GoldenRecord> parseCorpus(const std::string& text);

// Where two records of one tournament first part, in words (which round,
// which pairing line, what was expected and what was found); "" when equal.
std::string firstDifference(const GoldenRecord& expected, const GoldenRecord& found);

}  // namespace vk::testing
