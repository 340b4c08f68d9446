#include "pairing/pair_keys.h"

#include <optional>
#include <string_view>

#include "pairing/pair_rules.h"

namespace vk::pairing {

namespace {

// Gives equal texts equal numbers (the rank of the first player with the
// text) and 0 to players the rule leaves out (no text): an open-addressed
// table of fixed size, twice the largest field.
void numberTexts(int players, const std::array<std::optional<std::string_view>, kMaxPlayers + 1>& texts,
                 std::array<PlayerKey, kMaxPlayers + 1>& keys, std::int16_t PlayerKey::*field) {
  constexpr std::size_t kSlots = 2048;
  static_assert(kSlots >= 2 * kMaxPlayers, "the table must never fill");
  std::array<std::int16_t, kSlots> owner{};
  for (int rank = 1; rank <= players; ++rank) {
    const std::optional<std::string_view>& text = texts[std::size_t(rank)];
    if (!text) continue;
    std::uint32_t h = 2166136261u;
    for (char c : *text) h = (h ^ std::uint8_t(c)) * 16777619u;
    std::size_t slot = h & (kSlots - 1);
    while (owner[slot] != 0 && *texts[std::size_t(owner[slot])] != *text) slot = (slot + 1) & (kSlots - 1);
    if (owner[slot] == 0) owner[slot] = std::int16_t(rank);
    keys[std::size_t(rank)].*field = owner[slot];
  }
}

// The computer lane: the code plus 16 against the refusal's sum minus the
// other's code plus 16, equal exactly when the codes add up to a refusal;
// never zero.
void pack(PlayerKey& k) {
  auto lane = [](int value, int shift) { return std::uint64_t(std::uint16_t(value)) << shift; };
  std::uint64_t keys = lane(k.team, 0) | lane(k.club, 16) | lane(k.family, 32);
  k.own = keys | lane(k.computer + 16, 48);
  k.asPartner = keys | lane(kComputerRefusal - k.computer + 16, 48);
  k.absent = lane(k.team == 0, 0) | lane(k.club == 0, 16) | lane(k.family == 0, 32);
}

// The packed field of each rule that compares texts.
std::int16_t PlayerKey::*keyOf(TextRule rule) {
  switch (rule) {
    case TextRule::Family: return &PlayerKey::family;
    case TextRule::Club: return &PlayerKey::club;
    case TextRule::Team: return &PlayerKey::team;
  }
  return &PlayerKey::family;
}

}  // namespace

void PairKeys::build(const Tournament& t) {
  t_ = &t;
  players_ = t.playerCount < kMaxPlayers ? t.playerCount : kMaxPlayers;
  int r = t.roundsCompleted;
  rounds_ = r > kMaxRounds ? kMaxRounds : r;
  for (int rank = 1; rank <= players_; ++rank) {
    const PlayerRecord& p = t.at(rank);
    PlayerKey& k = key_[std::size_t(rank)];
    k = PlayerKey{};
    k.computer = std::int8_t(computerCode(p.status));
    k.colourPreference = p.colourPreference;
  }
  std::array<std::optional<std::string_view>, kMaxPlayers + 1> texts;
  for (TextRule rule : kTextRules) {
    if (!ruleApplies(rule, t)) continue;
    for (int rank = 1; rank <= players_; ++rank) texts[std::size_t(rank)] = ruleText(rule, t.at(rank));
    numberTexts(players_, texts, key_, keyOf(rule));
  }
  for (int rank = 1; rank <= players_; ++rank) pack(key_[std::size_t(rank)]);
}

void PairKeys::takePreferences(const Tournament& t) {
  for (int rank = 1; rank <= players_; ++rank) key_[std::size_t(rank)].colourPreference = t.at(rank).colourPreference;
}

}  // namespace vk::pairing
