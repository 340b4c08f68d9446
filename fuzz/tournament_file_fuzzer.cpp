// Any bytes given to the tournament file reader: it must refuse or accept
// them without reading outside its input or its tables. Accepted input must
// survive being written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "files/tournament_file.h"
#include "model/tournament.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto t = std::make_unique<vk::Tournament>();
  vk::resetTournamentData(*t, 0);
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  if (vk::files::decodeTournament(bytes, *t) != vk::files::ReadOutcome::Ok) return 0;
  std::string again = vk::files::encodeTournament(*t);
  auto back = std::make_unique<vk::Tournament>();
  vk::resetTournamentData(*back, 0);
  if (vk::files::decodeTournament(again, *back) != vk::files::ReadOutcome::Ok) std::abort();
  if (vk::files::encodeTournament(*back) != again) std::abort();
  return 0;
}
