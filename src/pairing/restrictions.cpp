#include "pairing/restrictions.h"

#include <cstdint>

#include "pairing/group_facts.h"

namespace vk::pairing {

namespace {

constexpr std::string_view kTitleWords[] = {"NM", "GM", "IM", "FM", "WNM", "WGM"};

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == ','; }

bool sameFamily(const PlayerRecord& a, const PlayerRecord& b) {
  std::string_view word = familyWord(a.name.view());
  return word == familyWord(b.name.view()) && !isTitle(word);
}

bool sameClub(const Tournament& t, const PlayerRecord& a, const PlayerRecord& b) {
  return !t.clubsIgnored && !a.club.empty() && a.club == b.club;
}

bool sameTeam(const Tournament& t, const PlayerRecord& a, const PlayerRecord& b) {
  return t.teamPairings && a.teamCode == b.teamCode && !a.teamCode.empty() && a.teamCode != "   ";
}

// A computer against somebody who will not play one (codes 2 and 1).
bool computerRefused(const PlayerRecord& a, const PlayerRecord& b) {
  return computerCode(a.status) + computerCode(b.status) == kRefusesComputers + kIsComputer;
}

bool metBefore(const PlayerRecord& a, int b, int r) {
  for (int q = 1; q <= r; ++q)
    if (a.round(q).opponent == b) return true;
  return false;
}

// Both players due the same colour too strongly to meet.
bool coloursClash(const PlayerRecord& a, const PlayerRecord& b) {
  return std::int32_t(a.colourPreference) * std::int32_t(b.colourPreference) > 300;
}

bool allowedPair(PairingEngine& e, int g, int i, int j) { return !mayNotPair(e.t, e.memberAt(g, i), e.memberAt(g, j)); }

// Is there an allowed pair i < j with neither at position `skip`?
bool allowedPairAvoiding(PairingEngine& e, int g, int skip) {
  int n = e.size(g);
  for (int i = 1; i <= n; ++i) {
    if (i == skip) continue;
    for (int j = i + 1; j <= n; ++j)
      if (j != skip && allowedPair(e, g, i, j)) return true;
  }
  return false;
}

}  // namespace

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

bool mayNotPair(const Tournament& t, int a, int b) {
  if (a == b || a <= 0 || b <= 0 || a > t.playerCount || b > t.playerCount) return true;
  const PlayerRecord& pa = t.at(a);
  const PlayerRecord& pb = t.at(b);
  int r = t.roundsCompleted;
  if (r == 0 && (sameClub(t, pa, pb) || sameFamily(pa, pb))) return true;
  if (sameTeam(t, pa, pb) || computerRefused(pa, pb)) return true;
  return r > 0 && (metBefore(pa, b, r) || coloursClash(pa, pb));
}

bool coloursCompatible(const Tournament& t, int a, int b) {
  if (a < 1 || b < 1 || a > t.playerCount || b > t.playerCount) return true;
  return std::int32_t(t.at(a).colourPreference) * std::int32_t(t.at(b).colourPreference) < 1;
}

bool groupBlockedDirect(PairingEngine& e, int g) {
  int n = e.size(g);
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (allowedPair(e, g, i, j)) return false;
  return true;
}

bool removalBlocksGroupDirect(PairingEngine& e, int g, int k) {
  if (groupBlockedDirect(e, g) || e.size(g) < 3) return false;
  return !allowedPairAvoiding(e, g, k);
}

bool groupBlocked(PairingEngine& e, int g) {
  if (e.directPredicates) return groupBlockedDirect(e, g);
  return rememberedGroupBlocked(e, g);
}

bool removalBlocksGroup(PairingEngine& e, int g, int k) {
  if (e.directPredicates) return removalBlocksGroupDirect(e, g, k);
  return rememberedRemovalBlocksGroup(e, g, k);
}

}  // namespace vk::pairing
