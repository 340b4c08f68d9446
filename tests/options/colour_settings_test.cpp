#include <gtest/gtest.h>

#include "options/options_entries.h"
#include "screen/colours.h"
#include "stand_in_exports.h"
#include "testkit/console_rows.h"
#include "testkit/test_session.h"

namespace vk::options {
namespace {

using screen::ColourPair;
using screen::ColourSettings;
using testing::TestSession;

// Known starting colours, whatever display the test machine reports.
ColourSettings startColours() {
  ColourSettings c;
  c.of(screen::normal) = {15, 1};
  c.of(screen::highlighted) = {14, 1};
  c.of(screen::header) = {0, 7};
  c.of(screen::warning) = {4, 7};
  return c;
}

ColourSettings runColours(const std::string& keys, ColourSettings start = startColours()) {
  TestSession ts("FC" + keys);
  ts.s().opt().colours = start;
  (void)optionsMenu(ts.s(), vk::options::kStandInExports);
  EXPECT_EQ(ts.keysLeft(), 0u) << keys;
  return ts.s().opt().colours;
}

TEST(ColourSettings, KeysChangeTheSelectedRole) {
  struct Case {
    const char* keys;
    ColourRole role;
    ColourPair pair;
  } cases[] = {
      {"TT<C-End>", screen::normal, {17, 1}},
      {"tbb<C-End>", screen::normal, {14, -1}},
      {"<Down>T<C-End>", screen::highlighted, {15, 1}},
      {"<Enter><Enter>B<C-End>", screen::header, {0, 8}},
      {"<Up>t<C-End>", screen::warning, {3, 7}},
      {"<Enter*4>T<C-End>", screen::normal, {16, 1}},  // Enter wraps from warnings to normal
      {"xq<F1>T<C-End>", screen::normal, {16, 1}},
  };
  for (const Case& c : cases) {
    ColourSettings expected = startColours();
    expected.of(screen::ColourRole(c.role)) = c.pair;
    EXPECT_EQ(runColours(c.keys), expected) << c.keys;
  }
}

TEST(ColourSettings, EscapePutsBackAndDefaultsFollowTheDisplay) {
  EXPECT_EQ(runColours("TTB<Down>tb<Down><Down>T<Esc>"), startColours());

  TestSession mono("FCT<Down>B<Enter>d");
  mono.s().palette = screen::monochromePalette();
  (void)optionsMenu(mono.s(), vk::options::kStandInExports);
  ColourSettings m = mono.s().opt().colours;
  EXPECT_EQ(m.of(screen::normal), (ColourPair{7, 0}));
  EXPECT_EQ(m.of(screen::highlighted), (ColourPair{15, 0}));
  EXPECT_EQ(m.of(screen::header), (ColourPair{0, 15}));
  EXPECT_EQ(m.of(screen::warning), (ColourPair{0, 15}));
}

TEST(ColourSettings, EachLineIsDrawnInItsOwnColours) {
  TestSession ts("FC<Down>t");
  ColourSettings start = startColours();
  start.of(screen::highlighted) = {0, 7};
  ts.s().opt().colours = start;
  EXPECT_THROW((void)optionsMenu(ts.s(), vk::options::kStandInExports), platform::EndOfKeys);
  std::string highlightedLine = vk::testing::rowText(ts.con(), 21).substr(7, 42);
  EXPECT_EQ(highlightedLine, "--> Highlighted text.  Color -1 on color 7");
  EXPECT_EQ(vk::testing::rowText(ts.con(), 20).substr(7, 37), "    Normal text.  Color 15 on color 1");
  // -1 has every high bit set: white (15) blinking; background 7 stays.
  EXPECT_EQ(ts.con().video().at(9, 21).attr, 0x80 | 0x70 | 0x0F);
  ts.keys("FC<Down>B");
  EXPECT_THROW((void)optionsMenu(ts.s(), vk::options::kStandInExports), platform::EndOfKeys);
  // Background 7 + 1 = 8 shows as black.
  EXPECT_EQ(ts.con().video().at(9, 21).attr & 0x70, 0x00);
}

}  // namespace
}  // namespace vk::options
