#include "pairing/pair_rules.h"

namespace vk::pairing {

namespace {

constexpr std::string_view kTitleWords[] = {"NM", "GM", "IM", "FM", "WNM", "WGM"};

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

bool namesTeam(std::string_view code) { return !code.empty() && code != "   "; }

}  // namespace

bool ruleApplies(TextRule rule, const Tournament& t) {
  switch (rule) {
    case TextRule::Family: return t.roundsCompleted == 0;
    case TextRule::Club: return t.roundsCompleted == 0 && !t.clubsIgnored;
    case TextRule::Team: return t.teamPairings;
  }
  return false;
}

std::optional<std::string_view> ruleText(TextRule rule, const PlayerRecord& p) {
  switch (rule) {
    case TextRule::Family: {
      std::string_view word = familyWord(p.name.view());
      if (isTitle(word)) return std::nullopt;
      return word;
    }
    case TextRule::Club:
      if (p.club.empty()) return std::nullopt;
      return p.club.view();
    case TextRule::Team:
      if (!namesTeam(p.teamCode.view())) return std::nullopt;
      return p.teamCode.view();
  }
  return std::nullopt;
}

std::string_view familyWord(std::string_view name) {
  std::size_t start = 0;
  while (start < name.size() && (name[start] == ' ' || name[start] == '\t')) ++start;
  std::size_t end = start;
  while (end < name.size() && !isSeparator(name[end])) ++end;
  return name.substr(start, end - start);
}

bool isTitle(std::string_view word) {
  for (std::string_view title : kTitleWords)
    if (word == title) return true;
  return false;
}

}  // namespace vk::pairing
