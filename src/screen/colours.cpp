#include "screen/colours.h"

#include <cstdlib>

namespace vk::screen {

DisplayPalette detectDisplay() {
  const char* noColour = std::getenv("NO_COLOR");
  return (noColour && *noColour) ? monochromePalette() : colourPalette();
}

std::uint8_t applyForeground(std::uint8_t attr, std::int16_t foreground) {
  std::uint8_t v = std::uint8_t(foreground & 0xFF);
  std::uint8_t out = std::uint8_t((attr & 0x70) | (v & 0x0F));
  if (v & 0xF0) out |= 0x80;
  return out;
}

std::uint8_t applyBackground(std::uint8_t attr, std::int16_t background) {
  std::uint8_t v = std::uint8_t(background & 0xFF);
  return std::uint8_t((attr & 0x8F) | ((v & 0x07) << 4));
}

}  // namespace vk::screen
