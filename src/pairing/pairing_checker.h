#pragma once
// The hard rules a paired round may not break, checked on the tournament
// the round was applied to: every active player on exactly one line, the
// lines, the bye list and the players' entries agreeing, nobody withdrawn
// paired, and no forbidden pair without the warning that says so.
#include <string>
#include <vector>

#include "model/tournament.h"

namespace vk::pairing {

// Every broken rule of the round `roundsPaired`, in words; empty when it
// keeps them all.
std::vector<std::string> brokenRules(const Tournament& t);

}  // namespace vk::pairing
