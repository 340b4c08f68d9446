#pragma once
// How an attribute byte of the text screen becomes terminal colours. Bits
// 0-3 are the foreground (8-15 the bright ones), bits 4-6 the background,
// bit 7 blink. Colour numbers here are the terminal's (ANSI order: red is
// 1, blue 4), which differ from the PC's order (blue 1, red 4).
#include <cstdint>

namespace vk::platform {

// What the terminal can show: 16 foregrounds, 8 colours (bright ones become
// bold), or no colours at all (bright = bold, a background = reverse).
enum class ColourDepth { Sixteen, Eight, None };

struct TermStyle {
  int pair = 0;        // colour pair number, 0 .. 8 * foregrounds - 1
  int foreground = 7;  // terminal colour number
  int background = 0;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
};

int terminalColour(int pcColour);  // 0..15 in PC order -> terminal colour number
// The pair that shows this foreground on this background. Pair 0 is fixed by
// the terminal to light grey on black, so that combination is given pair 0.
int colourPair(int foreground, int background, ColourDepth depth);
int colourPairCount(ColourDepth depth);
TermStyle styleForAttribute(std::uint8_t attr, ColourDepth depth);

}  // namespace vk::platform
