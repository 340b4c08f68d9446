// The framed menu of lettered lines: what it draws where, in which role,
// and which keys pick a line.
#include <gtest/gtest.h>

#include "keyed_console.h"
#include "screen/letter_menu.h"
#include "testkit/console_rows.h"

namespace vk::screen {
namespace {

std::string text(const Keys& k, int column, int row, int width) {
  return vk::testing::rowText(k.con, row).substr(std::size_t(column - 1), std::size_t(width));
}

std::uint8_t attributeIn(Keys& k, ColourRole role) {
  ColourScope inRole(k.con, role);
  return k.con.attribute();
}

const std::vector<LetterEntry> kEntries = {{'A', "Apples"}, {'B', "Bananas"}};

TEST(LetterMenu, PicksOnlyItsLettersAndEnterWhenItMeansOne) {
  struct Case {
    const char* keys;
    char enterMeans;
    char picked;
    std::size_t left;
  } cases[] = {
      {"b", 0, 'B', 0},         {"x<F3>a", 0, 'A', 0},     {"<Enter>a", 0, 'A', 0},
      {"<Enter>", 'B', 'B', 0}, {"<Esc>", 0, key::Esc, 0}, {"Ab", 0, 'A', 1},
  };
  for (const Case& c : cases) {
    Keys k(c.keys);
    LetterMenuLayout layout{9, 18, 70, 24, FrameStyle::DoubleVertical, 13, 20, 69};
    layout.enterMeans = c.enterMeans;
    EXPECT_EQ(runLetterMenu(k.con, layout, kEntries), c.picked) << c.keys;
    EXPECT_EQ(k.keys.remaining(), c.left) << c.keys;
    EXPECT_EQ(k.con.region(), regions::fullScreen) << c.keys;
  }
}

TEST(LetterMenu, DrawsTheFrameTheLettersAndTheHint) {
  Keys k("A");
  // Something under the frame that the menu must clear.
  k.con.writeAt(30, 22, "old text");
  const std::vector<LetterEntry> entries = {{'A', "Apples"}, {'L', std::string(60, 'x')}};
  const LetterMenuLayout layout{9, 18, 70, 24, FrameStyle::DoubleVertical, 13, 20, 69, "Pick a fruit.", 0, true};
  ASSERT_EQ(runLetterMenu(k.con, layout, entries), 'A');

  EXPECT_EQ(text(k, 9, 18, 2), "\xD6\xC4");
  EXPECT_EQ(text(k, 70, 24, 1), "\xBD");
  EXPECT_EQ(text(k, 13, 20, 10), "A - Apples");
  EXPECT_EQ(k.con.video().at(13, 20).attr, attributeIn(k, highlighted));
  EXPECT_EQ(k.con.video().at(14, 20).attr, attributeIn(k, normal));
  // A line too long for its column wraps inside the frame.
  EXPECT_EQ(text(k, 13, 21, 4), "L - ");
  EXPECT_EQ(text(k, 69, 21, 2), "x\xBA");
  EXPECT_EQ(text(k, 13, 22, 7), "xxxxxxx");
  EXPECT_EQ(text(k, 30, 22, 8), "        ") << "the old text is cleared";
  EXPECT_NE(vk::testing::rowText(k.con, 25).find("Pick a fruit."), std::string::npos) << "kept";
}

TEST(LetterMenu, ClearsTheHintUnlessItIsKept) {
  for (bool keeps : {false, true}) {
    Keys k("B");
    LetterMenuLayout layout{11, 13, 68, 24, FrameStyle::Double, 20, 15, 67};
    layout.keepsHint = keeps;
    ASSERT_EQ(runLetterMenu(k.con, layout, kEntries), 'B');
    EXPECT_EQ(vk::testing::rowText(k.con, 25).find("Pick one.") != std::string::npos, keeps);
  }
}

}  // namespace
}  // namespace vk::screen
