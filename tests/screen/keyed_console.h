#pragma once
// A console that reads its keys from a script, in the default colours.
#include <string>
#include <string_view>

#include "platform/script_keys.h"
#include "screen/console.h"

namespace vk::screen {

struct Keys {
  platform::ScriptKeySource keys;
  platform::NullDisplay display;
  ColourSettings colours = resetColourSettings(colourPalette());
  Console con;
  explicit Keys(std::string_view script)
      : keys(platform::ScriptKeySource::fromText(script)), con(keys, display, colours) {}
};

}  // namespace vk::screen
