#include "pairing/restrictions.h"

#include <optional>

#include "pairing/group_facts.h"
#include "pairing/pair_rules.h"

namespace vk::pairing {

namespace {

// Any rule comparing texts that is on this round and finds them equal.
bool shareRuleText(const Tournament& t, const PlayerRecord& a, const PlayerRecord& b) {
  for (TextRule rule : kTextRules) {
    if (!ruleApplies(rule, t)) continue;
    std::optional<std::string_view> text = ruleText(rule, a);
    if (text && text == ruleText(rule, b)) return true;
  }
  return false;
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

bool mayNotPair(const Tournament& t, int a, int b) {
  if (a == b || a <= 0 || b <= 0 || a > t.playerCount || b > t.playerCount) return true;
  const PlayerRecord& pa = t.at(a);
  const PlayerRecord& pb = t.at(b);
  int r = t.roundsCompleted;
  if (shareRuleText(t, pa, pb) || computerRefused(computerCode(pa.status), computerCode(pb.status))) return true;
  return r > 0 && (metBefore(pa, b, r) || preferencesClash(pa.colourPreference, pb.colourPreference));
}

bool coloursCompatible(const Tournament& t, int a, int b) {
  if (a < 1 || b < 1 || a > t.playerCount || b > t.playerCount) return true;
  return preferencesCompatible(t.at(a).colourPreference, t.at(b).colourPreference);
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
