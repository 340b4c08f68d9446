#include "pairing/pairing_checker.h"

#include <sstream>

#include "pairing/pair_keys.h"

namespace vk::pairing {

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
    if (!directorPair && mayNotPair(t, line.white, line.black) && t.pairingWarning.empty())
      fail("forbidden pair without a warning", line.white);
  }
  std::vector<bool> byeLine(std::size_t(t.playerCount) + 1, false);
  int byeLines = 0;
  for (int s = 1; s <= t.pairingCount; ++s) {
    const Pairing& line = t.roundPairings[std::size_t(s)];
    if (line.black == kByeMarker && line.white >= 1 && line.white <= t.playerCount) {
      byeLine[std::size_t(line.white)] = true;
      ++byeLines;
    }
  }
  if (byeLines != t.byeCount || t.byeListNext - 1 != t.byeCount) fail("bye lines, byeCount and byeListNext differ", 0);
  for (int b = 1; b <= t.byeCount; ++b) {
    int rank = t.byeList[std::size_t(b)];
    if (rank < 1 || rank > t.playerCount || !byeLine[std::size_t(rank)]) fail("bye list entry without a bye line", b);
  }
  for (int p = 1; p <= t.playerCount; ++p) {
    int expected = t.at(p).withdrawn ? 0 : 1;
    if (appearances[std::size_t(p)] != expected)
      fail("appears " + std::to_string(appearances[std::size_t(p)]) + " times", p);
  }
  return broken;
}

}  // namespace vk::pairing
