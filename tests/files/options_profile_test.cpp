#include <gtest/gtest.h>

#include <fstream>

#include "files/options_profile.h"
#include "testkit/test_session.h"

namespace vk::files {
namespace {

using testing::TestSession;

const char* kWholeProfile =
    "Rating difference limit = 150\r\n"
    "Default bye value = 1/2\r\n"
    "Bye strictness = STRICT\r\n"
    "Cross table lines = ON\r\n"
    "Extra spacing = ON\r\n"
    "Numbering mode = PAIR NUMBERS\r\n"
    "Auto-resort mode = OFF\r\n"
    "Tournament title = Spring Open\r\n"
    "Time controls = 40/2, SD/1\r\n"
    "Page ejection = OFF\r\n"
    "Lines per page = 72\r\n"
    "Cross table sort = ALPHA\r\n"
    "Normal text color = 7\r\n"
    "Normal background color = 0\r\n"
    "Highlighted text color = 15\r\n"
    "Highlighted background color = 0\r\n"
    "Header text color = 0\r\n"
    "Header background color = 7\r\n"
    "Warning text color = 20\r\n"
    "Warning background color = 7\r\n";

TEST(OptionsProfile, EveryLineSetsItsOption) {
  TestSession ts;
  Options& o = ts.s().opt();
  ProfileOutcome out = applyOptionsProfile(kWholeProfile, o, ts.t());
  ASSERT_TRUE(out.ok);
  EXPECT_TRUE(out.coloursChanged);
  EXPECT_EQ(o.ratingDifferenceLimit, 150);
  EXPECT_EQ(o.defaultByeValue, 1);
  EXPECT_EQ(o.byeStrictness, 2);
  EXPECT_TRUE(o.crossTableLines);
  EXPECT_TRUE(o.extraSpacing);
  EXPECT_TRUE(o.pairNumbering);
  EXPECT_FALSE(o.autoResort);
  EXPECT_EQ(ts.t().title, "SPRING OPEN");  // the whole line is read in upper case
  EXPECT_EQ(ts.t().timeControls, "40/2, SD/1");
  EXPECT_FALSE(o.pageEject);
  EXPECT_EQ(o.linesPerPage, 72);
  EXPECT_EQ(o.usableLines, 67);
  EXPECT_EQ(o.crossTableSort, 1);
  EXPECT_EQ(o.colours.of(screen::normal), (screen::ColourPair{7, 0}));
  EXPECT_EQ(o.colours.of(screen::warning), (screen::ColourPair{20, 7}));
}

TEST(OptionsProfile, ValuesAndKeyWordsByTable) {
  struct Case {
    const char* line;
    int byeValue;
    bool colours;
  } cases[] = {
      {"Default bye value = 1/2", 1, false}, {"Default bye value = 1", 2, false},
      {"Default bye value = 0", 0, false},   {"Highlighted text color = 3", 2, true},
      {"Warning text color = 3", 2, false},  {"{ Default bye value = 0", 2, false},
      {"nothing we know", 2, false},
  };
  for (const Case& c : cases) {
    TestSession ts;
    ProfileOutcome out = applyOptionsProfile(c.line, ts.s().opt(), ts.t());
    EXPECT_TRUE(out.ok) << c.line;
    EXPECT_EQ(ts.s().opt().defaultByeValue, c.byeValue) << c.line;
    EXPECT_EQ(out.coloursChanged, c.colours) << c.line;
  }
}

TEST(OptionsProfile, ABadNumberPutsEverythingBack) {
  TestSession ts;
  Options before = ts.s().opt();
  ProfileOutcome out =
      applyOptionsProfile("Lines per page = 72\r\nTournament title = x\r\nRating difference limit = abc\r\n",
                          ts.s().opt(), ts.t());
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.errorLine, 3);
  EXPECT_EQ(ts.s().opt().linesPerPage, before.linesPerPage);
  EXPECT_EQ(ts.s().opt().usableLines, before.usableLines);
  EXPECT_TRUE(ts.t().title.empty());
}

TEST(OptionsProfile, LongTitlesKeepFortyCharacters) {
  TestSession ts;
  applyOptionsProfile("Tournament title = " + std::string(50, 'x'), ts.s().opt(), ts.t());
  EXPECT_EQ(ts.t().title.size(), 40u);
}

TEST(OptionsProfile, StartUpReadsSwissProWhenItIsThere) {
  std::string dir = testing::freshDirectory("profile-startup");
  auto none = testing::runProgram("<Enter>", dir);
  EXPECT_EQ(none.screen.find("Profile file read in."), std::string::npos);
  std::ofstream(dir + "/swiss.pro") << "Tournament title = club championship\r\nbroken limit = x\r\n";
  auto bad = testing::runProgram("<Enter>", dir);
  EXPECT_NE(bad.screen.find("Error reading profile at line 2."), std::string::npos);
  std::ofstream(dir + "/swiss.pro") << "Lines per page = 60\r\n";
  auto good = testing::runProgram("<Enter>", dir);
  EXPECT_NE(good.screen.find("Profile file read in."), std::string::npos);
}

}  // namespace
}  // namespace vk::files
