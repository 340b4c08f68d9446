#pragma once
// Keys by their script names and back, for tests that spell keys out.
#include <optional>
#include <string>
#include <string_view>

#include "platform/keys.h"

namespace vk::testing {

inline std::optional<platform::KeyPress> keyByName(std::string_view name) {
  for (const platform::KeyName& k : platform::keyNames())
    if (name == k.name) return k.key;
  return std::nullopt;
}

// The key's script name; a printable character as itself, anything else by
// its code.
inline std::string nameOfKey(platform::KeyPress key) {
  for (const platform::KeyName& k : platform::keyNames())
    if (k.key == key) return k.name;
  if (!key.extended && key.code >= 32 && key.code < 127) return std::string(1, char(key.code));
  return (key.extended ? "ext-" : "chr-") + std::to_string(key.code);
}

}  // namespace vk::testing
