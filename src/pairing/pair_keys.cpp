#include "pairing/pair_keys.h"

#include <optional>
#include <string_view>

#include "pairing/restrictions.h"

namespace vk::pairing {

namespace {

// Gives equal texts equal numbers (the rank of the first player with the
// text) and 0 to players the rule leaves out (textOf has no text):
// an open-addressed table of fixed size, twice the largest field.
template <typename TextOf>
void numberTexts(int players, std::array<PlayerKey, kMaxPlayers + 1>& keys, std::int16_t PlayerKey::*field,
                 TextOf textOf) {
  constexpr std::size_t kSlots = 2048;
  static_assert(kSlots >= 2 * kMaxPlayers, "the table must never fill");
  std::array<std::int16_t, kSlots> owner{};
  for (int rank = 1; rank <= players; ++rank) {
    std::optional<std::string_view> found = textOf(rank);
    if (!found) continue;
    std::string_view text = *found;
    std::uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ std::uint8_t(c)) * 16777619u;
    std::size_t slot = h & (kSlots - 1);
    while (owner[slot] != 0 && *textOf(owner[slot]) != text) slot = (slot + 1) & (kSlots - 1);
    if (owner[slot] == 0) owner[slot] = std::int16_t(rank);
    keys[std::size_t(rank)].*field = owner[slot];
  }
}

bool hasTeam(const PlayerRecord& p) { return !p.teamCode.empty() && p.teamCode != "   "; }

}  // namespace

void PairKeys::build(const Tournament& t) {
  players_ = t.playerCount < kMaxPlayers ? t.playerCount : kMaxPlayers;
  int r = t.roundsCompleted;
  rounds_ = r > kMaxRounds ? kMaxRounds : r;
  for (int rank = 1; rank <= players_; ++rank) {
    const PlayerRecord& p = t.at(rank);
    PlayerKey& k = key_[std::size_t(rank)];
    k = PlayerKey{};
    k.computer = std::int8_t(computerCode(p.status));
    k.colourPreference = p.colourPreference;
    for (int q = 1; q <= rounds_; ++q) k.opponents[std::size_t(q - 1)] = p.round(q).opponent;
  }
  if (r == 0)
    numberTexts(players_, key_, &PlayerKey::family, [&](int rank) -> std::optional<std::string_view> {
      std::string_view word = familyWord(t.at(rank).name.view());
      if (isTitle(word)) return std::nullopt;
      return word;
    });
  if (r == 0 && !t.clubsIgnored)
    numberTexts(players_, key_, &PlayerKey::club, [&](int rank) -> std::optional<std::string_view> {
      if (t.at(rank).club.empty()) return std::nullopt;
      return t.at(rank).club.view();
    });
  if (t.teamPairings)
    numberTexts(players_, key_, &PlayerKey::team, [&](int rank) -> std::optional<std::string_view> {
      if (!hasTeam(t.at(rank))) return std::nullopt;
      return t.at(rank).teamCode.view();
    });
}

void PairKeys::takePreferences(const Tournament& t) {
  for (int rank = 1; rank <= players_; ++rank) key_[std::size_t(rank)].colourPreference = t.at(rank).colourPreference;
}

}  // namespace vk::pairing
