#pragma once
// The director's colours as plain numbers: a foreground and a background
// for each role. The screen turns them into attributes.
#include <array>
#include <cstdint>

namespace vk {

// What a colour is for; drawing code names a role, never a colour.
enum class ColourRole : int { normal = 1, highlighted = 2, header = 3, warning = 4 };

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

// The colours a reset puts back, for a colour or a monochrome display.
struct DisplayPalette {
  std::uint8_t isColourDisplay = 1;
  std::int16_t normalForeground = 15;
  std::int16_t highlightedForeground = 14;
  std::int16_t headerForeground = 0;
  std::int16_t warningForeground = 4;
  std::int16_t headerBackground = 7;
};

DisplayPalette colourPalette();
DisplayPalette monochromePalette();
ColourSettings resetColourSettings(const DisplayPalette& palette);

}  // namespace vk
