#include <gtest/gtest.h>

#include "keyed_console.h"
#include "screen/dialogs.h"

namespace vk::screen {
namespace {

TEST(AskYesNo, OnlyYAndNCount) {
  struct Case {
    const char* keys;
    bool answer;
    std::size_t left;
  } cases[] = {{"y", true, 0}, {"N", false, 0}, {"<Enter><Esc>x<F1>n", false, 0}, {"Yn", true, 1}};
  for (const Case& c : cases) {
    Keys k(c.keys);
    EXPECT_EQ(askYesNo(k.con), c.answer) << c.keys;
    EXPECT_EQ(k.keys.remaining(), c.left) << c.keys;
  }
}

TEST(AskYesNoDefault, EnterTakesTheDefaultOnlyWhenThereIsOne) {
  struct Case {
    const char* keys;
    bool defaultYes;
    bool hasDefault;
    Answer answer;
  } cases[] = {
      {"<Enter>", true, true, Answer::Yes},  {"<Enter>", false, true, Answer::No},
      {"<Enter>n", true, false, Answer::No}, {"<Esc>", true, true, Answer::Escaped},
      {"qY", false, true, Answer::Yes},      {"<Down>n", true, true, Answer::No},
  };
  for (const Case& c : cases) {
    Keys k(c.keys);
    EXPECT_EQ(askYesNoDefault(k.con, c.defaultYes, c.hasDefault), c.answer) << c.keys;
  }
}

TEST(ReadMenuKey, FoldsCaseAndTakesTheBracketedChoiceOnEnter) {
  struct Case {
    const char* keys;
    char result;
  } cases[] = {{"s", 'S'}, {"<Enter>", 'S'}, {"<Esc>", 27}, {"x<F3>t", 'T'}, {"q<S-F1>p", 'P'}};
  for (const Case& c : cases) {
    Keys k(c.keys);
    EXPECT_EQ(readMenuKey(k.con, "SPT", 'S'), c.result) << c.keys;
  }
}

TEST(Pause, ReadsBothHalvesOfAnExtendedKey) {
  Keys k("<F5>x");
  pauseWithPrompt(k.con, "Press any key.");
  EXPECT_EQ(k.keys.remaining(), 1u);
}

}  // namespace
}  // namespace vk::screen
