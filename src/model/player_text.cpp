#include "model/player_text.h"

#include <cctype>

#include "model/tournament.h"

namespace vk {

std::string padMemberId(std::string_view text) {
  std::string id(text.substr(0, kMemberIdLength));
  id.resize(kMemberIdLength, ' ');
  return id;
}

std::string normaliseTeamCode(std::string_view text) {
  text = text.substr(0, 20);
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == 8)) ++i;
  std::string code;
  for (; i < text.size() && code.size() < kTeamCodeLength; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 32 || c > 126) break;
    code += char(c);
  }
  code.resize(kTeamCodeLength, ' ');
  return code;
}

bool parseWholeNumber(std::string_view text, long& out) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size()) return false;
  long v = 0;
  for (; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    v = v * 10 + (text[i] - '0');
    if (v > 1000000000L) return false;
  }
  out = negative ? -v : v;
  return true;
}

std::string upperCase(std::string_view text) {
  std::string t(text);
  for (char& c : t)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return t;
}

}  // namespace vk
