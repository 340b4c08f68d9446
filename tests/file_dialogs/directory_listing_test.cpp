// The directory listing: masks matched by the program, four columns of
// names, and its two callers.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "file_dialogs/files_entries.h"
#include "files/tournament_file.h"
#include "platform/directory.h"
#include "testkit/console_rows.h"
#include "testkit/file_fixtures.h"
#include "testkit/test_session.h"

namespace vk::testing {
namespace {

// Case is ignored on both sides, so "ABC*.*" takes "abc". The ".*" part may match nothing at all,
// which is why "*.*" takes "README" although it has no point. The start stays anchored: "xabc.reg"
// fails "ABC*.*". The last row holds characters a shell would act on; here they are plain text to
// compare, so "x" does not match.
TEST(DirectoryMask, MatchesAsOnDos) {
  const struct {
    const char *pattern, *name;
    bool matches;
  } cases[] = {
      {"*.*", "open.reg", true},   {"*.*", "README", true},     {"*.*", ".", true},
      {"ABC*.*", "abc", true},     {"ABC*.*", "abcd.2A", true}, {"ABC*.*", "xabc.reg", false},
      {"*.REG", "open.reg", true}, {"*.REG", "open.2a", false}, {"open.?A", "OPEN.3A", true},
      {"[ab]*", "b.reg", true},    {"*;rm -rf*", "x", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::nameMatchesMask(c.pattern, c.name), c.matches) << c.pattern << " " << c.name;
}

// The names as the director reads them: along each row, then down.
std::vector<std::string> listedInOrder(TestSession& ts) {
  std::vector<std::string> names;
  // Eight rows of four cells give room for 32 names, the limit the tests below count on.
  for (int row = 7; row <= 14; ++row) {
    std::string text = rowText(ts.con(), row);
    for (int stop : {1, 20, 40, 60}) {
      // Stops are screen columns counted from 1, offsets in the string from 0. The first cell is
      // 19 wide because the next begins at column 20; with 20 it would take in the first letter of
      // its neighbour.
      std::string cell = text.substr(std::size_t(stop - 1), stop == 1 ? 19 : 20);
      while (!cell.empty() && cell.back() == ' ') cell.pop_back();
      // A cell without a name trims down to nothing and is skipped, so a part-filled last row adds
      // no empty names.
      if (!cell.empty()) names.push_back(cell);
    }
  }
  return names;
}

std::set<std::string> listedNames(TestSession& ts) {
  // The set drops order and repeats, so use listedInOrder where either matters.
  const std::vector<std::string> names = listedInOrder(ts);
  return {names.begin(), names.end()};
}

TEST(DirectoryListing, MaskWithoutPointListsItsPrefix) {
  InFreshDirectory dir("dir-prefix");
  for (const char* f : {"abc.reg", "abd", "xyz.reg"}) writeFile(f, "x");
  std::filesystem::create_directory("absub");
  // The "x" after Enter is the key that ends the wait, not part of the mask.
  TestSession ts("ab<Enter>x");
  file_dialogs::showDirectory(ts.s());
  // "ab" acts as "ab*": directories match as files do, and xyz.reg stays out.
  EXPECT_EQ(listedNames(ts), (std::set<std::string>{"abc.reg", "abd", "absub"}));
  EXPECT_EQ(ts.keysLeft(), 0u) << "the listing waits for one key";
  EXPECT_EQ(ts.s().messageLine, kBlankMessage);
}

TEST(DirectoryListing, EmptyMaskListsEverythingUpTo32) {
  InFreshDirectory dir("dir-many");
  for (int i = 0; i < 40; ++i) writeFile("f" + std::to_string(i) + ".reg", "x");
  // No key follows Enter, so the script runs out while the listing waits. The exception leaves the
  // full screen in place to be read.
  TestSession ts("<Enter><snap>");
  EXPECT_ANY_THROW(file_dialogs::showDirectory(ts.s()));  // waiting for its key
  EXPECT_EQ(listedNames(ts).size(), 32u);
  EXPECT_EQ(rowText(ts.con(), 23).substr(8, 50), "         Press any key to return to the main menu.");
}

TEST(DirectoryListing, NamesComeSortedWithoutRegardToCaseAndWithoutDotEntries) {
  InFreshDirectory dir("dir-sorted");
  // "a.reg" and "A.reg" must be two files, so this needs a file system that tells case apart.
  for (const char* f : {"b.reg", "a.reg", "C.reg", "A.reg", "_x.reg", "readme"}) writeFile(f, "x");
  std::filesystem::create_directory("Dir");
  // The underscore comes before the letters because names compare in lower case: "_" is 95 and "a"
  // is 97, while "A" is 65. Names equal but for case put the capital first.
  const std::vector<std::string> everything = {"_x.reg", "A.reg", "a.reg", "b.reg", "C.reg", "Dir", "readme"};
  for (const char* mask : {"", "*.*", "*"}) {
    TestSession ts(std::string(mask) + "<Enter>x");
    file_dialogs::showDirectory(ts.s());
    EXPECT_EQ(listedInOrder(ts), everything) << "mask '" << mask << "'";
  }
  TestSession reg("*.REG<Enter>x");
  file_dialogs::showDirectory(reg.s());
  EXPECT_EQ(listedInOrder(reg), (std::vector<std::string>{"_x.reg", "A.reg", "a.reg", "b.reg", "C.reg"}));
}

TEST(DirectoryListing, TheThirtyTwoShownAreTheFirstInOrder) {
  InFreshDirectory dir("dir-first");
  // The leading zero makes text order equal number order; without it "f10.reg" would sort before
  // "f2.reg".
  auto name = [](int i) { return "f" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".reg"; };
  // Made out of order (7 steps round 40), so the order they were made in is no order at all.
  for (int k = 0; k < 40; ++k) writeFile(name(k * 7 % 40), "x");
  TestSession ts("<Enter>x");
  file_dialogs::showDirectory(ts.s());
  std::vector<std::string> expected;
  // The cut to 32 has to come after the sort. The sixth file made is f35.reg (5 * 7 % 40), which
  // would be listed if the first 32 found were taken.
  for (int i = 0; i < 32; ++i) expected.push_back(name(i));
  EXPECT_EQ(listedInOrder(ts), expected);
}

TEST(DirectoryListing, MaskNamingADirectoryListsIt) {
  InFreshDirectory dir("dir-named");
  std::filesystem::create_directory("sub");
  writeFile("sub/inner.reg", "x");
  std::filesystem::create_directory("sub/Deeper");
  for (const char* mask : {"sub", "sub/", "sub\\"}) {
    TestSession ts(std::string(mask) + "<Enter>x");
    file_dialogs::showDirectory(ts.s());
    // A directory's listing shows its directories, the way up among them.
    EXPECT_EQ(listedInOrder(ts), (std::vector<std::string>{".", "..", "Deeper", "inner.reg"})) << mask;
  }
  // Typed as on DOS, the backslash separates the directory from the pattern.
  TestSession ts("sub\\*.reg<Enter>x");
  // With a pattern given, the dot entries and Deeper have to match it too, and they do not.
  file_dialogs::showDirectory(ts.s());
  EXPECT_EQ(listedNames(ts), (std::set<std::string>{"inner.reg"}));
}

TEST(DirectoryListing, FromTheRetrievePromptItDoesNotWait) {
  InFreshDirectory dir("dir-retrieve");
  writeFile("only.reg", files::encodeTournament(*emptyTournament()));
  // The file name follows the mask's Enter directly. A listing that waited for a key would swallow
  // the "o" and leave "nly.reg" to be looked for.
  TestSession ts("<F6>*.reg<Enter>only.reg<Enter>");
  file_dialogs::retrieveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "0 players through 0 round(s) read in.");
  EXPECT_EQ(listedNames(ts), (std::set<std::string>{"only.reg"}));
}

TEST(DirectoryListing, EscapeListsNothing) {
  InFreshDirectory dir("dir-esc");
  writeFile("a.reg", "x");
  TestSession ts("<Esc>");
  file_dialogs::showDirectory(ts.s());
  // The script holds no key after Esc, so this also shows that a cancelled listing does not wait
  // for one.
  EXPECT_TRUE(listedNames(ts).empty());
}

}  // namespace
}  // namespace vk::testing
