#pragma once
// The pre-registration file: seven lines per player (name, rating, member
// ID, fees/memo, club, team code, computer flag), read in file order.
#include <string_view>
#include <vector>

#include "model/tournament.h"

namespace vk::files {

struct PreRegistration {
  std::vector<PlayerRecord> players;  // at most kMaxPlayers, in file order
  int badRatingEntry = 0;             // the entry whose rating is not a number; 0 when none
};

// Reads the file's bytes (UTF-8 or code page 437). A bad rating gives no
// players at all, so an import is all or nothing.
PreRegistration readPreRegistration(std::string_view fileBytes);

}  // namespace vk::files
