#pragma once
// Colour roles on the screen and how a stored colour pair becomes an
// attribute byte.
#include <cstdint>

#include "model/colour_settings.h"

namespace vk::screen {

using vk::ColourPair;
using vk::colourPalette;
using vk::ColourRole;
using vk::ColourSettings;
using vk::DisplayPalette;
using vk::monochromePalette;
using vk::resetColourSettings;
inline constexpr ColourRole normal = ColourRole::normal;
inline constexpr ColourRole highlighted = ColourRole::highlighted;
inline constexpr ColourRole header = ColourRole::header;
inline constexpr ColourRole warning = ColourRole::warning;

// Colour unless the user asked for none (NO_COLOR), which stands in for the
// monochrome adapter.
DisplayPalette detectDisplay();

// Applies one stored pair to an attribute byte: low nibble of the
// foreground, blink when the foreground is 16 or more, background mod 8.
std::uint8_t applyForeground(std::uint8_t attr, std::int16_t foreground);
std::uint8_t applyBackground(std::uint8_t attr, std::int16_t background);

}  // namespace vk::screen
