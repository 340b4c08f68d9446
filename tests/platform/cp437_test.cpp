// Code page 437 to Unicode: the glyphs the screen and listings depend on.
#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace vk::platform {
namespace {

TEST(Cp437, GlyphsOfTheBoxesBlocksAndSigns) {
  const std::pair<int, char32_t> cases[] = {
      {201, U'\u2554'}, {187, U'\u2557'}, {200, U'\u255A'}, {188, U'\u255D'}, {205, U'\u2550'}, {186, U'\u2551'},
      {218, U'\u250C'}, {191, U'\u2510'}, {192, U'\u2514'}, {217, U'\u2518'}, {196, U'\u2500'}, {179, U'\u2502'},
      {213, U'\u2552'}, {184, U'\u2555'}, {214, U'\u2553'}, {183, U'\u2556'}, {220, U'\u2584'}, {223, U'\u2580'},
      {221, U'\u258C'}, {222, U'\u2590'}, {219, U'\u2588'}, {171, U'\u00BD'}, {130, U'\u00E9'}, {225, U'\u00DF'},
      {255, U'\u00A0'}, {127, U'\u2302'}, {1, U'\u263A'},   {65, U'A'},       {32, U' '},
  };
  for (const auto& [code, unicode] : cases)
    EXPECT_EQ(std::uint32_t(cp437ToUnicode(static_cast<unsigned char>(code))), std::uint32_t(unicode)) << code;
}

TEST(Cp437, EveryCodeSurvivesTheTripThroughUtf8) {
  for (int c = 1; c <= 255; ++c) {
    if (c == 10 || c == 12 || c == 13) continue;  // line and page breaks stay controls in text
    std::string one(1, char(c));
    EXPECT_EQ(utf8ToCp437(cp437ToUtf8(one)), one) << c;
  }
}

TEST(Cp437, LineAndPageBreaksPassThroughOtherControlsBecomeGlyphs) {
  EXPECT_EQ(cp437ToUtf8("a\r\nbc\f"), "a\r\nbc\f");
  EXPECT_EQ(cp437ToUtf8(std::string("a\tb\0c\x1b\a", 7)), "a\u25CBb c\u2190\u2022");
  EXPECT_EQ(cp437ToUtf8("\xAB"), "\xC2\xBD");
  EXPECT_EQ(utf8ToCp437("\xE4\xB8\xAD"), "?");  // no code page 437 form
}

TEST(Cp437, TextFilesLoseTheirByteOrderMark) {
  EXPECT_EQ(textFileToCp437("\xEF\xBB\xBFJos\xC3\xA9\r\n"), "Jos\x82\r\n");
  EXPECT_EQ(textFileToCp437("\xEF\xBB\xBF"), "");
  EXPECT_EQ(textFileToCp437("Jos\x82"), "Jos\x82");  // code page 437 as it stands
}

}  // namespace
}  // namespace vk::platform
