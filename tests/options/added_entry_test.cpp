// The line the top of the program adds to the options menu, and where its
// letter leads.
#include <gtest/gtest.h>

#include "options/options_entries.h"
#include "stand_in_exports.h"
#include "testkit/test_session.h"

namespace vk::testing {
namespace {

TEST(OptionsMenu, DrawsTheAddedLineAndRunsItsDialog) {
  TestSession menu("<Esc>");
  (void)options::optionsMenu(menu.s(), options::kStandInExports);
  EXPECT_EQ(menu.row(23).find("  E - Export (report file, web pages)  "), 19u);
  EXPECT_EQ(menu.s().messageLine, "Cancelled");

  TestSession exports("e");
  (void)options::optionsMenu(exports.s(), options::kStandInExports);
  EXPECT_EQ(exports.s().messageLine, "Export menu");

  // Another line with another letter: the letter is the added line's own.
  const options::AddedEntry other{{'X', "Exchange"}, options::standInExportMenu};
  TestSession shown("E<Esc>");
  (void)options::optionsMenu(shown.s(), other);
  EXPECT_EQ(shown.row(23).find("  X - Exchange  "), 19u);
  TestSession x("EX");
  (void)options::optionsMenu(x.s(), other);
  EXPECT_EQ(x.keysLeft(), 0u);
  EXPECT_EQ(x.s().messageLine, "Export menu");
  EXPECT_EQ(x.row(23), "") << "the menu goes before the line's dialog, which may be lower";
}

}  // namespace
}  // namespace vk::testing
