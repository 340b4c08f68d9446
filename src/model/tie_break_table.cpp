#include "model/tie_break_table.h"

namespace vk {

namespace {
constexpr bool tableFollowsTheEnum() {
  for (std::size_t i = 0; i < kTieBreakTable.size(); ++i)
    if (std::size_t(kTieBreakTable[i].method) != i) return false;
  return true;
}
static_assert(tableFollowsTheEnum(), "tieBreakInfo indexes the table by the method");
}  // namespace

std::optional<TieBreakMethod> tieBreakFromLetter(char letter) {
  for (const TieBreakInfo& info : kTieBreakTable)
    if (info.letter == letter) return info.method;
  return std::nullopt;
}

}  // namespace vk
