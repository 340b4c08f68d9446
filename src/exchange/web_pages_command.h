#pragma once
// `--publish`: the players' web pages of a tournament file, without a terminal.
#include <string>

#include "exchange/trf_commands.h"

namespace vk::exchange {

// The standings follow the score, then the rating, as no tie-break was chosen.
[[nodiscard]] CommandOutcome publishCommand(const std::string& tournamentFile, const std::string& folder);

}  // namespace vk::exchange
