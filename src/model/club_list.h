#pragma once
// The club list: members of a club file, kept for the whole run so that
// registering from it again needs no new reading.
#include <array>
#include <cstdint>
#include <string>

namespace vk {

struct ClubEntry {
  std::string name;         // up to 20
  std::int16_t rating = 0;  // 0 unrated; negative: an estimated rating of its absolute value
  std::string memberId;     // 8, blank-padded
  std::string memo;         // up to 16
  std::string club;         // up to 20
  std::string teamCode;     // up to 3, as the file has it
  char computerCode = 'Y';  // Y plays computers, N refuses them, C is one
  bool registered = false;  // registered from the list during this run
};

constexpr int kMaxClubMembers = 60;

struct ClubList {
  std::array<ClubEntry, kMaxClubMembers + 1> member{};  // positions 1..count
  int count = 0;
};

}  // namespace vk
