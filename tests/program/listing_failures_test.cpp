// A listing that fails says so, and one cancelled before it starts leaves
// its file as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "program/main_menu.h"
#include "testkit/file_fixtures.h"
#include "testkit/test_session.h"

namespace vk {
namespace {

using testing::readFile;
using testing::TestSession;

// Without team style the standings go straight to the tie-break menu.
void fillPlainMidRound(TestSession& ts) {
  testing::fillMidRound(ts.t());
  ts.t().teamStyle = false;
}

void runMenu(TestSession& ts) {
  MainMenu menu(ts.s());
  try {
    menu.run();
  } catch (const platform::EndOfKeys&) {
  }
}

TEST(ListingFailures, EscBeforeTheListingStartsLeavesTheFileAsItWas) {
  testing::InFreshDirectory here("listing-esc");
  std::ofstream("old.txt") << "keep me\n";
  struct Case {
    const char* keys;
    const char* file;
  } cases[] = {
      {"<S-F9>told.txt<Enter>o<Esc>", "old.txt"},  // Esc at the tie-break menu after O
      {"<S-F9>told.txt<Enter>a<Esc>", "old.txt"},
      {"<S-F9>tnew.txt<Enter><Esc>", "new.txt"},  // a new name is not even created
  };
  for (const Case& c : cases) {
    TestSession ts(c.keys);
    fillPlainMidRound(ts);
    runMenu(ts);
    EXPECT_EQ(ts.s().messageLine, kBlankMessage) << c.keys;
    struct stat st {};
    if (std::string(c.file) == "old.txt") EXPECT_EQ(readFile("old.txt"), "keep me\n") << c.keys;
    else EXPECT_NE(lstat(c.file, &st), 0) << c.keys;
  }
  TestSession done("<S-F9>told.txt<Enter>o<Enter>");
  fillPlainMidRound(done);
  runMenu(done);
  EXPECT_EQ(done.s().messageLine, "Finished dumping.") << done.screen();
  EXPECT_NE(readFile("old.txt").find("Able, Ann"), std::string::npos) << "a listing that runs does replace it";
}

// /dev/full takes every open and fails every write once the buffer is flushed.
TEST(ListingFailures, AFullDeviceGivesIOFailureAndAFailingPrinterPrinterError) {
  testing::InFreshDirectory here("listing-full");
  ASSERT_EQ(symlink("/dev/full", "full.txt"), 0);
  struct Case {
    const char* keys;
    const char* printer;
    const char* message;
  } cases[] = {
      {"<S-F9>tfull.txt<Enter><Enter>", "", "I/O failure."},
      {"<S-F7>tfull.txt<Enter>", "", "I/O failure."},
      {"<S-F8>tfull.txt<Enter>", "", "I/O failure."},
      {"<S-F9>p<Enter>", "/dev/full", "Printer error."},
      {"<S-F8>p", "/dev/full", "Printer error."},
      {"<S-F1>", "/dev/full", "Printer error."},
      {"<S-F8>p", "printer.out", "Finished dumping."},
  };
  for (const Case& c : cases) {
    TestSession ts(c.keys, c.printer);
    fillPlainMidRound(ts);
    runMenu(ts);
    EXPECT_EQ(ts.s().messageLine, c.message) << c.keys << " to " << c.printer;
  }
}

// The superuser could write it, but a file nobody may write is refused, as a
// save refuses it.
TEST(ListingFailures, AReadOnlyListingFileIsRefusedForEveryone) {
  testing::InFreshDirectory here("listing-readonly");
  std::ofstream("locked.txt") << "keep me\n";
  ASSERT_EQ(chmod("locked.txt", 0444), 0);
  TestSession ts("<S-F8>tlocked.txt<Enter>");
  fillPlainMidRound(ts);
  runMenu(ts);
  EXPECT_EQ(ts.s().messageLine, "I/O failure.");
  EXPECT_EQ(ts.screen().find("already on file"), std::string::npos) << "no question for a file that cannot be written";
  EXPECT_EQ(readFile("locked.txt"), "keep me\n");
}

}  // namespace
}  // namespace vk
