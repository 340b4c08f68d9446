#pragma once
// Colour roles: drawing code names a role, never a colour.
#include <array>
#include <cstdint>

namespace vk::screen {

enum ColourRole : int { normal = 1, highlighted = 2, header = 3, warning = 4 };

struct ColourPair {
  std::int16_t foreground = 7;
  std::int16_t background = 0;
  bool operator==(const ColourPair& o) const { return foreground == o.foreground && background == o.background; }
};

// The four pairs in role order: normal, highlighted, header, warning.
struct ColourSettings {
  std::array<ColourPair, 4> pair{};
  ColourPair& of(ColourRole r) { return pair[std::size_t(r) - 1]; }
  const ColourPair& of(ColourRole r) const { return pair[std::size_t(r) - 1]; }
  bool operator==(const ColourSettings& o) const { return pair == o.pair; }
};

struct DisplayPalette {
  std::uint8_t isColourDisplay = 1;
  std::int16_t normalForeground = 15;
  std::int16_t highlightedForeground = 14;
  std::int16_t headerForeground = 0;
  std::int16_t warningForeground = 4;
  std::int16_t headerBackground = 7;
};

// Colour unless the user asked for none (NO_COLOR), which stands in for the
// monochrome adapter.
DisplayPalette detectDisplay();
DisplayPalette colourPalette();
DisplayPalette monochromePalette();
ColourSettings resetColourSettings(const DisplayPalette& palette);

// Applies one stored pair to an attribute byte: low nibble of the
// foreground, blink when the foreground is 16 or more, background mod 8.
std::uint8_t applyForeground(std::uint8_t attr, std::int16_t foreground);
std::uint8_t applyBackground(std::uint8_t attr, std::int16_t background);

}  // namespace vk::screen
