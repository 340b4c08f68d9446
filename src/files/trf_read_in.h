#pragma once
// A report file taken in as the tournament, the same from F4 and from the
// command line: what is refused and what is said about it.
#include <string>
#include <string_view>

#include "model/tournament.h"

namespace vk::files {

enum class [[nodiscard]] ReadInStatus { Ok, Refused, NoPlayers };

struct [[nodiscard]] TrfReadIn {
  ReadInStatus status = ReadInStatus::Refused;
  std::string error;   // why the lines were refused ("Line 12: ..."), when Refused
  int idsLeftOut = 0;  // FIDE IDs too long for a member ID
};

// Reads the report into `fresh`, a reset tournament of its own, so that a
// refusal leaves the tournament in memory as it was. A report without a
// single player line is refused: there would be nothing to direct.
[[nodiscard]] TrfReadIn readInReportFile(std::string_view bytes, Tournament& fresh);

// "NAME holds no player line."
[[nodiscard]] std::string noPlayerLineMessage(const std::string& reportFile);

// "12 players through 3 round(s) read in.", and the IDs left out when
// there were any: said of every tournament read in, report file or not.
[[nodiscard]] std::string readInMessage(const Tournament& t, int idsLeftOut = 0);

}  // namespace vk::files
