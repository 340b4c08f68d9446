// Prompts that read their first key before any field is edited show the
// cursor while they wait for it; the menus before them had hidden it.
#include <gtest/gtest.h>

#include <functional>

#include "roster/roster_entries.h"
#include "testkit/test_session.h"

namespace vk::roster {
namespace {

TEST(RankPrompts, ShowTheCursorBeforeTheFirstKey) {
  struct Case {
    const char* name;
    const char* keys;  // up to the rank prompt
    std::function<void(Session&)> run;
  } cases[] = {
      {"F10", "W", withdrawDeleteReenter},
      {"Shift-F5", "", revisePlayerData},
  };
  for (const Case& c : cases) {
    testing::TestSession ts(c.keys);
    testing::addPlayer(ts.t(), "Ann", 1500);
    ts.con().hideCursor();
    EXPECT_THROW(c.run(ts.s()), platform::EndOfKeys) << c.name;
    EXPECT_TRUE(ts.con().video().cursorVisible) << c.name;
    EXPECT_NE(ts.screen().find("Enter rank of player"), std::string::npos) << c.name;
  }
}

TEST(RegistrationForm, ShowsTheCursorInTheNameField) {
  testing::TestSession ts;
  ts.con().hideCursor();
  EXPECT_THROW(registerPlayers(ts.s()), platform::EndOfKeys);
  EXPECT_TRUE(ts.con().video().cursorVisible);
  EXPECT_EQ(ts.con().video().cursorColumn, 32);
  EXPECT_EQ(ts.con().video().cursorRow, 16);
}

}  // namespace
}  // namespace vk::roster
