/*
 * Draws 300 tournaments from their numbers, plays them through the pairing engine and turns its
 * choices into text that can be stored, read back and compared. goldenCases settles the shapes;
 * playAndRecord plays one case with a generator of its own, so a single tournament can be replayed
 * without the others. The comparison in firstDifference works on the text alone. The sequence of
 * random draws is part of what is recorded: adding, dropping or moving one changes what that
 * tournament draws afterwards.
 */
#include "pairing/golden_corpus.h"

#include <algorithm>
#include <random>
#include <sstream>

namespace vk::testing {

namespace {

constexpr int kTournaments = 300;

// Mostly small and medium fields, one in fifty large (the last the full
// thousand), so the whole corpus plays in well under a second.
int playersFor(int number, std::mt19937& rng) {
  // The order of the tests matters because the numbers overlap: 150 divides by both 50 and 3 and
  // has to come out large. The result is 6 large fields, 98 medium (41 to 300 players) and 196
  // small (2 to 40).
  if (number == kTournaments) return kMaxPlayers;
  if (number % 50 == 0) return 301 + int(rng() % 700);
  if (number % 3 == 0) return 41 + int(rng() % 260);
  return 2 + int(rng() % 39);
}

// The order of these statements fixes which draw feeds which field. clubSensitive and teamPairings
// use up a draw only when their count is above zero, so the number of draws varies between cases.
// Remainders of raw mt19937 output come out the same with any standard library, which the
// standard's distributions don't promise.
FieldShape shapeFor(int number, std::mt19937& rng) {
  FieldShape shape;
  shape.players = playersFor(number, rng);
  shape.clubs = rng() % 2 ? 2 + int(rng() % 10) : 0;
  shape.clubSensitive = shape.clubs > 0 && rng() % 2;
  shape.teams = rng() % 3 == 0 ? 2 + int(rng() % 6) : 0;
  shape.teamPairings = shape.teams > 0 && rng() % 2;
  shape.computerEvery = rng() % 4 == 0 ? 3 + int(rng() % 10) : 0;
  shape.accelerated = rng() % 4 == 0;
  shape.doubleBlitz = rng() % 6 == 0;
  shape.withdrawPerMille = rng() % 3 == 0 ? 1 + int(rng() % 40) : 0;
  shape.directorByes = rng() % 3 == 0 ? 1 + int(rng() % 2) : 0;
  shape.directorPairs = rng() % 4 == 0 ? 1 + int(rng() % 2) : 0;
  return shape;
}

Options optionsFor(std::mt19937& rng) {
  static const int ratingLimits[] = {100, 100, 50, 200, 400};
  Options opt;
  opt.byeStrictness = std::int16_t(rng() % 3);
  opt.defaultByeValue = std::int16_t(rng() % 4 == 0 ? rng() % 2 : 2);
  opt.ratingDifferenceLimit = std::int16_t(ratingLimits[rng() % 5]);
  return opt;
}

// The bounds 40 and 300 mirror the ranges in playersFor. The names must match goldenFiles, since a
// file not listed there is neither written nor compared.
std::string fileFor(int players) { return players <= 40 ? "small" : players <= 300 ? "medium" : "large"; }

// The one place that knows how a round is paired and finished: what a fully
// automatic F5 run does (boards from 1 every round, none fixed), then the
// generator's results.
void pairRound(Tournament& t, const GoldenCase& c, std::mt19937& rng) {
  t.boardAssignmentNext = 1;
  t.nextBoardNumber = 1;
  pairing::pairNextRound(t, c.options, c.shape, rng);
}
void finishRound(Tournament& t, std::mt19937& rng) { pairing::enterResults(t, rng); }

// The round's lines in the order the program lists them: white-black:board
// for a game, rank=code for a bye.
std::string roundLine(const Tournament& t) {
  std::ostringstream out;
  out << "round " << t.roundsPaired << ":";
  // Slots count from 1. A bye has kByeMarker as black, and its code is read from the player's
  // entry for round roundsPaired, so this has to run after pairRound. Two games and a bye may read
  // `round 1: 1-4:1 5-2:2 3=B`.
  for (int s = 1; s <= t.pairingCount; ++s) {
    const Pairing& line = t.roundPairings[std::size_t(s)];
    if (line.black == kByeMarker) out << ' ' << line.white << '=' << t.at(line.white).round(t.roundsPaired).resultCode;
    else out << ' ' << line.white << '-' << line.black << ':' << line.board;
  }
  return out.str();
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

std::string wordAt(const std::vector<std::string>& w, std::size_t k) { return k < w.size() ? w[k] : "nothing"; }

// Two lines of the same round's pairings are told apart by the first
// pairing line that differs; anything else is shown whole.
std::string lineDifference(const std::string& want, const std::string& got) {
  std::size_t end = want.find_first_of(":!");
  // The label includes its mark, so `round 1:` and `round 1!` don't match. The npos test must come
  // first: end + 1 would wrap to 0, and two empty prefixes would compare equal.
  bool sameLabel = end != std::string::npos && got.compare(0, end + 1, want, 0, end + 1) == 0;
  if (sameLabel && want[end] == ':') {
    std::vector<std::string> a = words(want.substr(end + 1)), b = words(got.substr(end + 1));
    for (std::size_t k = 0; k < std::max(a.size(), b.size()); ++k)
      if (wordAt(a, k) != wordAt(b, k))
        return want.substr(0, end) + ", line " + std::to_string(k + 1) + ": expected " + wordAt(a, k) + ", found " +
               wordAt(b, k);
  }
  if (sameLabel) return want.substr(0, end) + ", the warning: expected `" + want + "`, found `" + got + "`";
  return "expected `" + want + "`, found `" + got + "`";
}

}  // namespace

std::vector<GoldenCase> goldenCases() {
  std::vector<GoldenCase> cases;
  for (int number = 1; number <= kTournaments; ++number) {
    // The product wraps modulo 2^32, and the odd multiplier keeps the seeds of different numbers
    // apart. playAndRecord seeds with the bare number, so drawing a case and playing it start from
    // different states.
    std::mt19937 rng(std::uint32_t(number) * 2654435761u);
    GoldenCase c;
    c.number = number;
    c.shape = shapeFor(number, rng);
    c.options = optionsFor(rng);
    c.rounds = number == kTournaments ? kMaxRounds : 1 + int(rng() % kMaxRounds);
    c.file = fileFor(c.shape.players);
    cases.push_back(c);
  }
  return cases;
}

const std::vector<std::string>& goldenFiles() {
  static const std::vector<std::string> files = {"small", "medium", "large"};
  return files;
}

std::string headerOf(const GoldenCase& c) {
  const FieldShape& s = c.shape;
  std::ostringstream out;
  out << "tournament " << c.number << ": " << s.players << " players";
  if (s.clubs > 0) out << "; clubs " << s.clubs << (s.clubSensitive ? " sensitive" : "");
  if (s.teams > 0) out << "; teams " << s.teams << (s.teamPairings ? " paired" : "");
  if (s.computerEvery > 0) out << "; computer every " << s.computerEvery;
  if (s.accelerated) out << "; accelerated";
  if (s.doubleBlitz) out << "; double blitz";
  if (s.withdrawPerMille > 0) out << "; withdraw " << s.withdrawPerMille << "/1000";
  if (s.directorByes > 0) out << "; director byes " << s.directorByes;
  if (s.directorPairs > 0) out << "; director pairs " << s.directorPairs;
  out << "; bye strictness " << c.options.byeStrictness << "; bye value " << c.options.defaultByeValue
      << "; rating limit " << c.options.ratingDifferenceLimit << "; " << c.rounds
      << (c.rounds == 1 ? " round" : " rounds");
  return out.str();
}

GoldenRecord playAndRecord(const GoldenCase& c) {
  std::mt19937 rng(std::uint32_t(c.number));
  auto t = pairing::makeField(c.shape, rng);
  GoldenRecord record{headerOf(c), {}};
  for (int r = 1; r <= c.rounds; ++r) {
    pairRound(*t, c, rng);
    // Taken before finishRound, so the line is written from the pairings before this round's
    // results are entered. A warning follows under a `!` label, by which lineDifference tells it
    // from pairings.
    record.lines.push_back(roundLine(*t));
    if (!t->pairingWarning.empty())
      record.lines.push_back("round " + std::to_string(r) + "! " + t->pairingWarning.str());
    finishRound(*t, rng);
  }
  return record;
}

std::string corpusText(const std::vector<GoldenRecord>& records) {
  std::string text =
      "# Pairings of the golden corpus (tests/pairing/golden_corpus.cpp), regenerated by\n"
      "# scripts/regenerate-golden.sh. Per tournament its shape, then per round the lines as\n"
      "# listed: white-black:board for a game, rank=code for a bye; `round N!` the warning.\n";
  for (const GoldenRecord& r : records) {
    text += r.header + "\n";
    for (const std::string& line : r.lines) text += line + "\n";
  }
  return text;
}

std::vector<GoldenRecord> parseCorpus(const std::string& text) {
  std::vector<GoldenRecord> records;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    // rfind at position 0 is a prefix test. The empty check keeps back() from running without a
    // record, so stray text before the first header becomes a header itself and shows up as a
    // mismatch.
    if (line.rfind("tournament ", 0) == 0 || records.empty()) records.push_back({line, {}});
    else records.back().lines.push_back(line);
  }
  return records;
}

std::string firstDifference(const GoldenRecord& expected, const GoldenRecord& found) {
  if (expected.header != found.header)
    return "the shape: expected `" + expected.header + "`, found `" + found.header + "`";
  std::size_t n = std::max(expected.lines.size(), found.lines.size());
  for (std::size_t k = 0; k < n; ++k) {
    // Both length checks must come before the comparison, which indexes the two lists at k.
    if (k >= found.lines.size()) return "expected `" + expected.lines[k] + "`, found nothing more";
    if (k >= expected.lines.size()) return "found `" + found.lines[k] + "` after the last line expected";
    if (expected.lines[k] != found.lines[k]) return lineDifference(expected.lines[k], found.lines[k]);
  }
  return "";
}

}  // namespace vk::testing
