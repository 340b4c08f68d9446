#pragma once
// The club list: members of a club file, kept for the whole run so that
// registering from it again needs no new reading.
#include <array>
#include <cstdint>
#include <string>

namespace vk {

struct ClubEntry {
  std::string name;         // up to kNameLength
  std::int16_t rating = 0;  // 0 unrated; negative: an estimated rating of its absolute value
  std::string memberId;     // kMemberIdLength, blank-padded
  std::string memo;         // up to kMemoLength
  std::string club;         // up to kClubLength
  std::string teamCode;     // up to kTeamCodeLength, as the file has it
  char computerCode = 'Y';  // Y plays computers, N refuses them, C is one
  bool registered = false;  // registered from the list during this run
};

constexpr int kMaxClubMembers = 60;

struct ClubList {
  std::array<ClubEntry, kMaxClubMembers + 1> member{};  // positions 1..count
  int count = 0;
};

}  // namespace vk
