// Attribute bytes to terminal colours, and the small-terminal message.
#include <gtest/gtest.h>

#include <set>

#include "platform/terminal_colours.h"
#include "platform/terminal_size.h"

namespace vk::platform {
namespace {

// Terminal (ANSI) colour numbers.
constexpr int kBlack = 0, kRed = 1, kGreen = 2, kYellow = 3, kBlue = 4, kMagenta = 5, kCyan = 6, kWhite = 7;

TEST(TerminalColours, PcColoursBecomeTerminalColours) {
  const int expected[16] = {kBlack,   kBlue,        kGreen,      kCyan,     kRed,       kMagenta,
                            kYellow,  kWhite,       kBlack + 8,  kBlue + 8, kGreen + 8, kCyan + 8,
                            kRed + 8, kMagenta + 8, kYellow + 8, kWhite + 8};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(terminalColour(pc), expected[pc]) << pc;
}

TEST(TerminalColours, AttributeBytes) {
  struct Case {
    std::uint8_t attr;
    ColourDepth depth;
    int fg, bg;
    bool bold, blink, reverse;
  };
  const Case cases[] = {
      {0x1F, ColourDepth::Sixteen, kWhite + 8, kBlue, false, false, false},   // normal: white on blue
      {0x1E, ColourDepth::Sixteen, kYellow + 8, kBlue, false, false, false},  // highlighted: yellow
      {0x70, ColourDepth::Sixteen, kBlack, kWhite, false, false, false},      // header: black on grey
      {0x74, ColourDepth::Sixteen, kRed, kWhite, false, false, false},        // warning: red on grey
      {0x84, ColourDepth::Sixteen, kRed, kBlack, false, true, false},         // foreground 20: red blinking
      {0xFF, ColourDepth::Sixteen, kWhite + 8, kWhite, false, true, false},   // background bits 4-6 only
      {0x1E, ColourDepth::Eight, kYellow, kBlue, true, false, false},         // bright = bold
      {0x17, ColourDepth::Eight, kWhite, kBlue, false, false, false},
      {0x8C, ColourDepth::Eight, kRed, kBlack, true, true, false},
      {0x0F, ColourDepth::None, kWhite, kBlack, true, false, false},
      {0x70, ColourDepth::None, kWhite, kBlack, false, false, true},  // a background shows as reverse
  };
  for (const Case& c : cases) {
    TermStyle s = styleForAttribute(c.attr, c.depth);
    SCOPED_TRACE(testing::Message() << "attribute " << int(c.attr) << " depth " << int(c.depth));
    if (c.depth != ColourDepth::None) {
      EXPECT_EQ(s.foreground, c.fg);
      EXPECT_EQ(s.background, c.bg);
    }
    EXPECT_EQ(s.bold, c.bold);
    EXPECT_EQ(s.blink, c.blink);
    EXPECT_EQ(s.reverse, c.reverse);
  }
}

TEST(TerminalColours, EveryCombinationHasItsOwnPairAndGreyOnBlackIsPairZero) {
  for (ColourDepth depth : {ColourDepth::Sixteen, ColourDepth::Eight}) {
    int foregrounds = depth == ColourDepth::Sixteen ? 16 : 8;
    std::set<int> pairs;
    for (int bg = 0; bg < 8; ++bg)
      for (int fg = 0; fg < foregrounds; ++fg) {
        int p = colourPair(fg, bg, depth);
        EXPECT_GE(p, 0);
        EXPECT_LT(p, colourPairCount(depth));
        EXPECT_TRUE(pairs.insert(p).second) << fg << " on " << bg;
      }
    EXPECT_EQ(colourPair(7, 0, depth), 0);
    // The style picks the same pair as the table set up for it.
    EXPECT_EQ(styleForAttribute(0x1E, depth).pair, colourPair(depth == ColourDepth::Sixteen ? 14 : 6, 1, depth));
  }
}

TEST(TerminalSize, NeedsEightyByTwentyFive) {
  EXPECT_TRUE(terminalIsLargeEnough(80, 25));
  EXPECT_TRUE(terminalIsLargeEnough(200, 60));
  EXPECT_FALSE(terminalIsLargeEnough(79, 25));
  EXPECT_FALSE(terminalIsLargeEnough(80, 24));
  EXPECT_EQ(sizeMessage(70, 20),
            "Veskarot needs a terminal of at least 80 x 25; this one is 70 x 20. Please enlarge it.");
}

TEST(TerminalSize, MessageWrapsAtBlanksToFitANarrowTerminal) {
  EXPECT_EQ(wrapWords("one two three", 7), (std::vector<std::string>{"one two", "three"}));
  EXPECT_EQ(wrapWords("one two three", 80), (std::vector<std::string>{"one two three"}));
  EXPECT_EQ(wrapWords("abcdefgh ij", 3), (std::vector<std::string>{"abc", "def", "gh", "ij"}));
  EXPECT_TRUE(wrapWords("anything", 0).empty());
  for (const std::string& line : wrapWords(sizeMessage(20, 10), 20)) EXPECT_LE(line.size(), 20u) << line;
}

}  // namespace
}  // namespace vk::platform
