#include "files/trf_read_in.h"

#include "files/trf.h"

namespace vk::files {

TrfReadIn readInReportFile(std::string_view bytes, Tournament& fresh) {
  TrfImport read = decodeTrf(bytes, fresh);
  if (!read.ok) return {ReadInStatus::Refused, read.error, 0};
  if (fresh.playerCount == 0) return {ReadInStatus::NoPlayers, {}, 0};
  return {ReadInStatus::Ok, {}, read.idsLeftOut};
}

std::string noPlayerLineMessage(const std::string& reportFile) { return reportFile + " holds no player line."; }

std::string readInMessage(const Tournament& t, int idsLeftOut) {
  std::string message =
      std::to_string(t.playerCount) + " players through " + std::to_string(t.roundsCompleted) + " round(s) read in.";
  if (idsLeftOut > 0) message += " " + std::to_string(idsLeftOut) + " ID(s) too long left out.";
  return message;
}

}  // namespace vk::files
