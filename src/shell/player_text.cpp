#include "shell/player_text.h"

namespace vk {

std::string padMemberId(std::string_view text) {
  std::string id(text.substr(0, 8));
  id.resize(8, ' ');
  return id;
}

std::string normaliseTeamCode(std::string_view text) {
  text = text.substr(0, 20);
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == 8)) ++i;
  std::string code;
  for (; i < text.size() && code.size() < 3; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 32 || c > 126) break;
    code += char(c);
  }
  code.resize(3, ' ');
  return code;
}

}  // namespace vk
