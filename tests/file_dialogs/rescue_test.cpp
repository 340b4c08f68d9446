// Unsaved data survive the program being ended from outside.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "file_dialogs/files_entries.h"
#include "files/rescue.h"
#include "files/tournament_file.h"
#include "testkit/file_fixtures.h"
#include "testkit/test_session.h"

namespace vk::testing {
namespace {

TEST(Rescue, NeverWritesOverAnExistingFile) {
  InFreshDirectory dir("rescue-names");
  writeFile("rescue.reg", "someone's file");
  TestSession ts;
  fillMidRound(ts.t());
  EXPECT_EQ(files::rescueUnsavedData(ts.t()), "rescue1.reg");
  EXPECT_EQ(files::rescueUnsavedData(ts.t()), "rescue2.reg");
  EXPECT_EQ(readFile("rescue.reg"), "someone's file");
  EXPECT_EQ(readFile("rescue2.reg"), files::encodeTournament(ts.t()));

  TestSession next;
  files::announceRescueFile(next.s());
  EXPECT_EQ(next.s().messageLine, "Unsaved data of the last run were saved to rescue2.reg.");
  TestSession later;
  files::announceRescueFile(later.s());
  EXPECT_EQ(later.s().messageLine, kBlankMessage) << "said once";
}

bool waitForFile(const std::string& path) {
  for (int i = 0; i < 200; ++i) {
    std::error_code ec;
    if (std::filesystem::file_size(path, ec) > 0 && !ec) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// A headless run registers two players, then waits; SIGTERM ends it.
TEST(Rescue, TerminatedRunLeavesARescueFileThatRetrieves) {
  ScratchDirectory scratch("rescue-e2e");
  const std::string& dir = scratch.path();
  writeFile(dir + "/keys.txt", "<Enter><F2>Ann<Down>1500<Down*5><C-End>Bob<Down>1400<Down*5><C-End><Esc><snap><hold>");
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (chdir(dir.c_str()) != 0) _exit(100);
    execl(VESKAROT_BINARY, "veskarot", "--keys", "keys.txt", "--screen-out", "screen.txt", (char*)nullptr);
    _exit(101);
  }
  bool held = waitForFile(dir + "/screen.txt");
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(held) << "the run never reached its hold";
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);

  std::string rescued = readFile(dir + "/rescue.reg");
  auto t = emptyTournament();
  ASSERT_EQ(files::decodeTournament(rescued, *t), files::ReadOutcome::Ok);
  ASSERT_EQ(t->playerCount, 2);
  EXPECT_EQ(t->at(1).name, "Ann");
  EXPECT_EQ(t->at(2).rating, 1400);

  RunResult next = runProgram("<Enter><F4>rescue.reg<Enter>", dir);
  EXPECT_NE(next.screen.find("2 players through 0 round(s) read in."), std::string::npos) << next.screen;
  ScratchDirectory elsewhere("rescue-none");
  RunResult announced = runProgram("<Enter>", elsewhere.path());
  EXPECT_EQ(announced.screen.find("rescue"), std::string::npos);
}

TEST(Rescue, NextStartSaysWhereTheDataWent) {
  ScratchDirectory scratch("rescue-announce");
  const std::string& dir = scratch.path();
  writeFile(dir + "/rescue.reg", files::encodeTournament(*emptyTournament()));
  writeFile(dir + "/.veskarot-rescue", "rescue.reg\n");
  RunResult r = runProgram("<Enter>", dir);
  EXPECT_NE(r.screen.find("Unsaved data of the last run were saved to rescue.reg."), std::string::npos) << r.screen;
}

}  // namespace
}  // namespace vk::testing
