// The export entry of the options menu and the menu it opens.
#include <gtest/gtest.h>

#include "options/options_entries.h"
#include "testkit/test_session.h"

namespace vk::testing {
namespace {

TEST(OptionsMenu, ExportEntryOpensTheExportMenu) {
  TestSession menu("<Esc>");
  options::optionsMenu(menu.s());
  EXPECT_EQ(menu.row(23).find("  E - Export (report file, web pages)  "), 19u);

  TestSession exports("E<Esc>");
  options::optionsMenu(exports.s());
  EXPECT_EQ(exports.row(20).find("  T - Tournament report file (TRF)  "), 12u);
  EXPECT_EQ(exports.row(21).find("  W - Web pages (HTML)  "), 12u);
  EXPECT_EQ(exports.s().messageLine, "Cancelled");
}

// W reaches the web pages' folder question; Esc there cancels them.
TEST(OptionsMenu, ExportMenuWOpensTheWebPagesDialog) {
  TestSession ts("EW<Esc>");
  ts.t().tournamentName = "open";
  testing::addPlayer(ts.t(), "Able, Ann", 1800);
  options::optionsMenu(ts.s());
  EXPECT_EQ(ts.keysLeft(), 0u);
  EXPECT_EQ(ts.s().messageLine, "Web pages cancelled.");
}

}  // namespace
}  // namespace vk::testing
