// The options menu's export line, as the program adds it, and the export
// menu it opens.
#include <gtest/gtest.h>

#include "menu_until_keys_run_out.h"

namespace vk::testing {
namespace {

TEST(OptionsMenu, ExportEntryOpensTheExportMenu) {
  TestSession menu("<S-F6>");
  runUntilKeysRunOut(menu);
  EXPECT_EQ(menu.row(23).find("  E - Export (report file, web pages)  "), 19u);

  TestSession exports("<S-F6>E");
  runUntilKeysRunOut(exports);
  EXPECT_EQ(exports.row(20).find("  T - Tournament report file (TRF)  "), 12u);
  EXPECT_EQ(exports.row(21).find("  W - Web pages (HTML)  "), 12u);

  TestSession cancelled("<S-F6>E<Esc>");
  runUntilKeysRunOut(cancelled);
  EXPECT_EQ(cancelled.s().messageLine, "Cancelled");
}

// W reaches the web pages' folder question; Esc there cancels them.
TEST(OptionsMenu, ExportMenuWOpensTheWebPagesDialog) {
  TestSession ts("<S-F6>EW<Esc>");
  ts.t().tournamentName = "open";
  testing::addPlayer(ts.t(), "Able, Ann", 1800);
  runUntilKeysRunOut(ts);
  EXPECT_EQ(ts.keysLeft(), 0u);
  EXPECT_EQ(ts.s().messageLine, "Web pages cancelled.");
}

}  // namespace
}  // namespace vk::testing
