#pragma once
// Who may not meet whom, each rule defined once. The plain predicates
// (restrictions.cpp) and the packed keys (pair_keys.cpp) both take their
// thresholds and tests from here, so that the two forms cannot drift apart.
#include <cstdint>
#include <optional>
#include <string_view>

#include "model/tournament.h"

namespace vk::pairing {

// A colour preference grows with how strongly a player is due a colour and
// is signed by the colour. Two players due the same colour may not meet
// once the product of their preferences exceeds this.
constexpr std::int32_t kColourClashProduct = 300;
constexpr bool preferencesClash(int a, int b) { return std::int32_t(a) * std::int32_t(b) > kColourClashProduct; }
// Their colour needs do not point the same way, or one has none.
constexpr bool preferencesCompatible(int a, int b) { return std::int32_t(a) * std::int32_t(b) < 1; }

// The computer codes of a computer and of a player who will not play one
// add up to this, and no other two codes do.
constexpr int kComputerRefusal = kRefusesComputers + kIsComputer;
constexpr bool computerRefused(int codeA, int codeB) { return codeA + codeB == kComputerRefusal; }

// The first `rounds` rounds of a's history hold a game against b.
inline bool metBefore(const PlayerRecord& a, int b, int rounds) {
  for (int q = 1; q <= rounds; ++q)
    if (a.round(q).opponent == b) return true;
  return false;
}

// The rules that compare a text of each player: equal texts forbid the pair.
// Family names and clubs count in round 1 only (clubs when the tournament
// is club-sensitive), team codes in every round of team pairings.
enum class TextRule { Family, Club, Team };
constexpr TextRule kTextRules[] = {TextRule::Family, TextRule::Club, TextRule::Team};
bool ruleApplies(TextRule rule, const Tournament& t);
// The text the rule compares, or nothing where it leaves the player out (a
// title word for a family name, an empty club, an empty or blank team code).
[[nodiscard]] std::optional<std::string_view> ruleText(TextRule rule, const PlayerRecord& p);

// The first word of a name: the family name of "Family, Given".
std::string_view familyWord(std::string_view name);
bool isTitle(std::string_view word);

}  // namespace vk::pairing
