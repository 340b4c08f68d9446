#pragma once
// Small text rules for player fields, shared by registration, the club list,
// the import and the listings.
#include <string>
#include <string_view>

namespace vk {

// The text cut to 8 characters and padded with blanks to exactly 8.
std::string padMemberId(std::string_view text);
// Of the first 20 characters: leading blanks (and backspaces) skipped, then
// up to 3 printable characters, padded with blanks to exactly 3.
std::string normaliseTeamCode(std::string_view text);

// ASCII letters to upper case; code page 437 letters stay as they are.
std::string upperCase(std::string_view text);

// Whole number in decimal with optional leading blanks and sign.
[[nodiscard]] bool parseWholeNumber(std::string_view text, long& out);

}  // namespace vk
