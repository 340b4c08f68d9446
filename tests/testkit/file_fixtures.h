#pragma once
// Tournaments and file images shared by the tests of the tournament file.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "files/tournament_file.h"
#include "model/tournament.h"
#include "platform/file_system.h"
#include "testkit/scratch.h"

namespace vk::testing {

// Two rounds of a four-player tournament: round 1 complete, round 2 paired
// with one game adjourned, one in progress and nothing else.
inline void fillMidRound(Tournament& t) {
  addPlayer(t, "Able, Ann", 1850, 1);
  addPlayer(t, "Baker, Bob", 1720);
  addPlayer(t, "Cole, Cy", 1600, 12);
  addPlayer(t, "Dent, Di", 0);
  t.at(2).memo = "paid 20";
  t.at(3).club = "Riverside";
  t.at(4).teamCode = "RIV";
  auto game = [&](int round, int w, int b, int wPoints, char wCode, char bCode) {
    RoundEntry& ew = t.at(w).round(round);
    RoundEntry& eb = t.at(b).round(round);
    ew = {std::int16_t(b), t.at(b).rating, 3, 1, std::int16_t(wPoints), wCode};
    eb = {std::int16_t(w), t.at(w).rating, -3, -1, std::int16_t(2 - wPoints), bCode};
  };
  game(1, 1, 3, 2, 'W', 'L');
  game(1, 4, 2, 1, 'D', 'D');
  game(2, 2, 1, 1, 'D', 'D');  // adjourned, scored provisionally
  game(2, 3, 4, 0, ' ', ' ');  // no result yet
  for (int p = 1; p <= 4; ++p) {
    PlayerRecord& r = t.at(p);
    r.cumulative[1] = r.round(1).points;
    r.score = std::int16_t(r.round(1).points + r.round(2).points);
    r.colourPreference = std::int16_t(p - 2);
    r.proposedOpponentRating = 1500;
    r.resultMark = p <= 2 ? kHalfSign : ' ';
    r.resultEntered = p <= 2;
    r.pairedThisRound = true;
  }
  t.roundPairings[1] = {2, 1, 1};
  t.roundPairings[2] = {3, 4, 2};
  t.pairingCount = 2;
  t.adjournments[1] = {2, 1, 2};
  t.adjournedCount = 1;
  t.roundsPaired = 2;
  t.roundsCompleted = 1;
  t.resultsEntered = 1;
  t.roundComplete = false;
  t.completionPending = true;
  t.rosterSorted = true;
  t.useBoardNumbers = true;
  t.teamStyle = true;
  t.reservedHeaderWord = 0x1234;
  t.reenteredCount = 1;
  t.reenteredCountSaved = 2;
  t.reenteredSincePairing = 3;
  t.withdrawnCount = 5;  // one still withdrawn after four re-entries
  t.title = "Riverside Open";
  t.timeControls = "40/2, SD/1";
  t.dataSaved = false;
}

// A file image assembled at explicit offsets.
class Image {
 public:
  explicit Image(std::size_t size) : bytes_(size, '\0') {}
  Image& u8(std::size_t at, int v) {
    bytes_.at(at) = char(std::uint8_t(v));
    return *this;
  }
  Image& i16(std::size_t at, int v) {
    auto u = std::uint16_t(std::int16_t(v));
    bytes_.at(at) = char(u & 0xFF);
    bytes_.at(at + 1) = char(u >> 8);
    return *this;
  }
  Image& text(std::size_t at, const std::string& s) {
    u8(at, int(s.size()));
    for (std::size_t i = 0; i < s.size(); ++i) bytes_.at(at + 1 + i) = s[i];
    return *this;
  }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

inline int i16At(const std::string& b, std::size_t at) {
  return std::int16_t(std::uint16_t(std::uint8_t(b.at(at)) | (std::uint8_t(b.at(at + 1)) << 8)));
}
inline int u8At(const std::string& b, std::size_t at) { return std::uint8_t(b.at(at)); }

// A version-8 image of `fillMidRound` with one header word replaced
// (offsets within the 500-byte header).
inline std::string midRoundImage(std::initializer_list<std::pair<std::size_t, int>> words = {}) {
  auto t = emptyTournament();
  fillMidRound(*t);
  std::string b = files::encodeTournament(*t);
  for (const auto& [offset, value] : words) {
    auto u = std::uint16_t(std::int16_t(value));
    b.at(3 + offset) = char(u & 0xFF);
    b.at(3 + offset + 1) = char(u >> 8);
  }
  return b;
}

// The same tournament as version 7 writes it: 300 pairing lines.
inline std::string asVersion7(const std::string& v8) {
  const std::size_t pairings = 3 + 500 + 108;
  return "\x07\x07\x07" + v8.substr(3, pairings - 3 + 1800) + v8.substr(pairings + 3000);
}

struct DamagedFile {
  const char* what;
  std::string bytes;
};

// Headers whose counters lie outside their tables or disagree with each
// other (4 players, round 2 paired and pending, 5 withdrawals, 4 re-entries).
inline std::vector<DamagedFile> damagedHeaders() {
  enum : std::size_t { pairs = 2, completed = 4, paired = 6, withdrawn = 8, byes = 10, results = 14, late = 18 };
  enum : std::size_t { reentered = 422, reenteredSaved = 424, sincePairing = 426 };
  return {
      {"rounds completed -1", midRoundImage({{completed, -1}})},
      {"rounds completed 15", midRoundImage({{completed, 15}, {paired, 15}})},
      {"rounds paired -1", midRoundImage({{paired, -1}})},
      {"more rounds completed than paired", midRoundImage({{completed, 3}})},
      {"completion pending with every round completed", midRoundImage({{completed, 2}})},
      {"14 of 14 rounds completed and pending", midRoundImage({{completed, 14}, {paired, 14}})},
      {"withdrawals -1", midRoundImage({{withdrawn, -1}})},
      {"1001 withdrawals", midRoundImage({{withdrawn, 1001}})},
      {"withdrawals beyond players and re-entries", midRoundImage({{withdrawn, 9}})},
      {"re-entries beyond the withdrawals", midRoundImage({{withdrawn, 3}})},
      {"1000 re-entries of one player", midRoundImage({{reentered, 1000}, {sincePairing, 1000}})},
      {"byes -1", midRoundImage({{byes, -1}})},
      {"more byes than players", midRoundImage({{byes, 5}})},
      {"pairings -1", midRoundImage({{pairs, -1}})},
      {"301 pairings in version 7", asVersion7(midRoundImage({{pairs, 301}}))},
      {"results entered -1", midRoundImage({{results, -1}})},
      {"late entries -1", midRoundImage({{late, -1}})},
      {"re-entries -1", midRoundImage({{reentered, -1}})},
      {"saved re-entries -1", midRoundImage({{reenteredSaved, -1}})},
      {"re-entries since pairing -1", midRoundImage({{sincePairing, -1}})},
  };
}

// The tests leave their file images as the fuzzer's seed corpus, in the
// build tree's corpus folder (the tests run in <build>/tests).
inline void keepAsSeed(const std::string& name, const std::string& bytes) {
  testing::keepAsFuzzSeed("tournament_file", name, bytes);
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::string& path) { return platform::readWholeFile(path).value_or(std::string()); }

}  // namespace vk::testing
