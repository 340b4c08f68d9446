#include "platform/terminal_colours.h"

namespace vk::platform {

namespace {
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kGreyOnBlack = 7;  // what pair 0 shows
}  // namespace

int terminalColour(int pcColour) {
  pcColour &= 15;
  return kPcToAnsi[pcColour & 7] + (pcColour >= 8 ? 8 : 0);
}

int colourPairCount(ColourDepth depth) { return depth == ColourDepth::Sixteen ? 128 : 64; }

int colourPair(int foreground, int background, ColourDepth depth) {
  if (depth == ColourDepth::None) return 0;
  int perBackground = depth == ColourDepth::Sixteen ? 16 : 8;
  int n = (background & 7) * perBackground + (foreground & (perBackground - 1));
  // Swap grey-on-black with black-on-black so that the former uses pair 0.
  if (n == kGreyOnBlack) return 0;
  if (n == 0) return kGreyOnBlack;
  return n;
}

TermStyle styleForAttribute(std::uint8_t attr, ColourDepth depth) {
  TermStyle s;
  int fg = attr & 15;
  int bg = (attr >> 4) & 7;
  s.blink = (attr & 0x80) != 0;
  if (depth == ColourDepth::None) {
    s.bold = fg >= 8;
    s.reverse = bg != 0;
    return s;
  }
  if (depth == ColourDepth::Eight) {
    s.bold = fg >= 8;
    fg &= 7;
  }
  s.foreground = terminalColour(fg);
  s.background = terminalColour(bg);
  s.pair = colourPair(fg, bg, depth);
  return s;
}

}  // namespace vk::platform
