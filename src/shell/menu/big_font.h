#pragma once
#include <array>
#include <cstdint>

namespace vk {
// An 8 x 8 glyph: 8 rows, top first; the most significant bit is the left column.
using Glyph = std::array<std::uint8_t, 8>;
// Our own font for the large title letters (capitals, digits, blank).
Glyph bigGlyph(char c);
}  // namespace vk
