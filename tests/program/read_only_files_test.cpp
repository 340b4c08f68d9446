// Files the director may read but not write: read as any other, and a
// write back is refused by the write. A file whose every write bit is off
// stays read-only here even for the superuser the tests may run as.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "testkit/scratch_directory.h"

namespace vk::testing {
namespace {

std::string playerBlock(const std::string& name, int rating) {
  return name + "\r\n" + std::to_string(rating) + "\r\n\r\n\r\n\r\n\r\n\r\n";
}

void writeReadOnly(const ScratchDirectory& dir, const std::string& name, const std::string& bytes) {
  std::ofstream(dir.file(name), std::ios::binary) << bytes;
  ASSERT_EQ(chmod(dir.file(name).c_str(), 0444), 0);
}

TEST(ReadOnlyFiles, AreReadAndAWriteBackIsRefused) {
  ScratchDirectory dir("read-only-files");
  const std::string players = playerBlock("Able, Ann", 1850) + playerBlock("Baker, Bob", 1700);
  writeReadOnly(dir, "players.txt", players);
  writeReadOnly(dir, "club.txt", players);
  writeReadOnly(dir, "swiss.pro", "TITLE = Read-only Cup\r\n");
  struct Case {
    std::string keys, shown;
  } cases[] = {
      {"<Enter>", "Profile file read in."},
      {"<Enter><F2><C-F2>yplayers.txt<Enter>", "2 players read in.  Press any key."},
      {"<Enter><F2><C-F1>", "Baker, Bob"},
      // A rating corrected and saved: the club file cannot take it.
      {"<Enter><F2><C-F1><Down><Enter>nunr.<Enter><Esc>y<Esc>", "Error opening file."},
  };
  for (const Case& c : cases) {
    RunResult run = runProgram(c.keys, dir.path());
    EXPECT_EQ(run.exitCode, 3) << c.keys;
    EXPECT_NE(run.screen.find(c.shown), std::string::npos) << c.keys << "\n" << run.screen;
  }
  EXPECT_EQ(readWholeFile(dir.file("club.txt")), players);
}

}  // namespace
}  // namespace vk::testing
