#include "platform/keys.h"

#include <string>

namespace vk::platform {

namespace {
std::vector<KeyName> buildTable() {
  std::vector<KeyName> t = {
      {"Enter", plainKey(key::Enter)},
      {"Esc", plainKey(key::Esc)},
      {"BS", plainKey(key::Backspace)},
      {"Tab", plainKey(key::Tab)},
      {"Space", plainKey(' ')},
      {"S-Tab", extendedKey(key::ShiftTab)},
      {"Home", extendedKey(key::Home)},
      {"End", extendedKey(key::End)},
      {"PgUp", extendedKey(key::PgUp)},
      {"PgDn", extendedKey(key::PgDn)},
      {"Up", extendedKey(key::Up)},
      {"Down", extendedKey(key::Down)},
      {"Left", extendedKey(key::Left)},
      {"Right", extendedKey(key::Right)},
      {"Ins", extendedKey(key::Ins)},
      {"Del", extendedKey(key::Del)},
      {"C-End", extendedKey(key::CtrlEnd)},
  };
  // Names are built once and live as long as the program.
  static std::vector<std::string> storage;
  storage.reserve(64);  // no reallocation: the table keeps pointers
  for (int n = 1; n <= 10; ++n) {
    storage.push_back("F" + std::to_string(n));
    t.push_back({storage.back().c_str(), extendedKey(key::fn(n))});
    storage.push_back("S-F" + std::to_string(n));
    t.push_back({storage.back().c_str(), extendedKey(key::shiftFn(n))});
    storage.push_back("C-F" + std::to_string(n));
    t.push_back({storage.back().c_str(), extendedKey(key::CtrlF1 + n - 1)});
  }
  for (char c = 'A'; c <= 'Z'; ++c) {
    storage.push_back(std::string("C-") + c);
    t.push_back({storage.back().c_str(), plainKey(c - 'A' + 1)});
  }
  return t;
}
}  // namespace

const std::vector<KeyName>& keyNames() {
  static const std::vector<KeyName> table = buildTable();
  return table;
}

}  // namespace vk::platform
