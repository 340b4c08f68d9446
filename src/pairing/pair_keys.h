#pragma once
// Who may not meet whom, with every player's texts turned into small
// integers once per pairing run: the search asks this of a few pairs per
// player in a normal round, and of every pair of a group in the worst.
#include <array>
#include <cstdint>

#include "model/tournament.h"
#include "pairing/pair_rules.h"

namespace vk::pairing {

// The plain form over the tournament's strings; the keyed form must answer
// exactly as this does.
bool mayNotPair(const Tournament& t, int a, int b);

// One player's part of the restrictions. Equal non-zero keys forbid a pair;
// a key is 0 where its rule cannot apply (a title word, an empty club, no
// team code, or a rule that is off in this round).
struct PlayerKey {
  std::int16_t family = 0;
  std::int16_t club = 0;
  std::int16_t team = 0;
  std::int16_t colourPreference = 0;
  std::int8_t computer = 0;  // the computer code of the status
  // The four rules packed in 16-bit lanes (team, club, family, computer),
  // so that one test of a word answers them all: `own` against the other's
  // `asPartner` has a zero lane exactly where a rule forbids the pair;
  // `absent` puts a one in the lanes of keys that are 0.
  std::uint64_t own = 0, asPartner = 0, absent = 0;
};
class PairKeys {
 public:
  // Takes everything from t; colour preferences again with takePreferences.
  void build(const Tournament& t);
  void takePreferences(const Tournament& t);
  void setPreference(int rank, int value) { key_[std::size_t(rank)].colourPreference = std::int16_t(value); }

  bool mayNotPair(int a, int b) const {
    if (a == b || a <= 0 || b <= 0 || a > players_ || b > players_) return true;
    const PlayerKey& x = key_[std::size_t(a)];
    const PlayerKey& y = key_[std::size_t(b)];
    std::uint64_t lanes = (x.own ^ y.asPartner) | x.absent;
    if (((lanes - 0x0001000100010001u) & ~lanes & 0x8000800080008000u) != 0) return true;  // a zero lane
    if (rounds_ <= 0) return false;
    if (preferencesClash(x.colourPreference, y.colourPreference)) return true;
    return metBefore(t_->at(a), b, rounds_);  // a: the one asked about many others, in the cache
  }

 private:
  const Tournament* t_ = nullptr;
  int players_ = 0;
  int rounds_ = 0;  // roundsCompleted (at most kMaxRounds)
  std::array<PlayerKey, kMaxPlayers + 1> key_{};
};

}  // namespace vk::pairing
