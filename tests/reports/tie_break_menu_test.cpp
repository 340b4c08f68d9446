#include <gtest/gtest.h>

#include "reports/tie_breaks.h"
#include "testkit/test_session.h"

namespace vk::testing {
namespace {

TEST(TieBreaks, MenuKeys) {
  struct Case {
    const char* keys;
    bool cancelled;
    TieBreakMethod method;
    bool shown;
  } cases[] = {{"<Enter>", false, TieBreakMethod::Rating, false},
               {"x<F1>s", false, TieBreakMethod::Solkoff, true},
               {"<Esc>", true, TieBreakMethod::Rating, true}};
  for (const Case& c : cases) {
    TestSession ts(c.keys);
    EXPECT_EQ(reports::chooseTieBreakMethod(ts.s()) == screen::Decision::Cancelled, c.cancelled) << c.keys;
    EXPECT_EQ(ts.s().reports.tieBreakMethod, c.method);
    EXPECT_EQ(ts.s().reports.tieBreaksShown, c.shown);
    EXPECT_NE(ts.screen().find("Pick a tie break method. [N]"), std::string::npos);
    EXPECT_NE(ts.screen().find("P - Performance ratings of opposition"), std::string::npos);
  }
}

}  // namespace
}  // namespace vk::testing
