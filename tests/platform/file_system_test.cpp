#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/file_system.h"
#include "platform/signals.h"
#include "testkit/scratch_directory.h"

namespace vk::platform {
namespace {

TEST(WriteFileAtomically, ReplacesTheFileALinkNames) {
  testing::ScratchDirectory scratch("atomic-link");
  const std::string& dir = scratch.path();
  std::ofstream(dir + "/real.reg") << "old";
  ASSERT_EQ(symlink((dir + "/real.reg").c_str(), (dir + "/link.reg").c_str()), 0);
  EXPECT_EQ(writeFileAtomically(dir + "/link.reg", "new"), WriteResult::Ok);
  struct stat st {};
  ASSERT_EQ(lstat((dir + "/link.reg").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
  EXPECT_EQ(readWholeFile(dir + "/real.reg").value_or(""), "new");
}

// What the program writes for others (the web pages) never goes through a
// link planted at its name, nor replaces a folder or a FIFO.
TEST(WriteFileAtomically, RefusingLinksLeavesWhatTheyNameAlone) {
  testing::ScratchDirectory scratch("atomic-refuse-link");
  const std::string& dir = scratch.path();
  std::ofstream(dir + "/secret.reg") << "PRECIOUS";
  ASSERT_EQ(symlink((dir + "/secret.reg").c_str(), (dir + "/link.html").c_str()), 0);
  ASSERT_EQ(symlink((dir + "/nowhere").c_str(), (dir + "/dangling.html").c_str()), 0);
  ASSERT_EQ(mkfifo((dir + "/fifo.html").c_str(), 0644), 0);
  for (const char* name : {"/link.html", "/dangling.html", "/fifo.html"}) {
    EXPECT_FALSE(regularFileOrFree(dir + name)) << name;
    EXPECT_EQ(writeFileAtomically(dir + name, "<html>", LinkAtName::Refuse), WriteResult::OpenFailed) << name;
  }
  EXPECT_EQ(readWholeFile(dir + "/secret.reg").value_or(""), "PRECIOUS");
  EXPECT_FALSE(std::filesystem::exists(dir + "/nowhere"));
  EXPECT_TRUE(regularFileOrFree(dir + "/secret.reg"));
  EXPECT_TRUE(regularFileOrFree(dir + "/new.html"));
  EXPECT_EQ(writeFileAtomically(dir + "/new.html", "<html>", LinkAtName::Refuse), WriteResult::Ok);
  EXPECT_EQ(readWholeFile(dir + "/new.html").value_or(""), "<html>");
}

TEST(SameFile, ThroughLinksAndNotAtAllForMissingFiles) {
  testing::ScratchDirectory scratch("same-file");
  const std::string& dir = scratch.path();
  std::ofstream(dir + "/a.reg") << "a";
  std::ofstream(dir + "/b.reg") << "a";
  ASSERT_EQ(symlink((dir + "/a.reg").c_str(), (dir + "/link.reg").c_str()), 0);
  EXPECT_TRUE(sameFile(dir + "/a.reg", dir + "/a.reg"));
  EXPECT_TRUE(sameFile(dir + "/a.reg", dir + "/../" + dir.substr(dir.rfind('/') + 1) + "/a.reg"));
  EXPECT_TRUE(sameFile(dir + "/link.reg", dir + "/a.reg"));
  EXPECT_FALSE(sameFile(dir + "/a.reg", dir + "/b.reg")) << "equal bytes, two files";
  EXPECT_FALSE(sameFile(dir + "/missing", dir + "/missing"));
}

TEST(WriteFileAtomically, LeavesAReadOnlyFileAlone) {
  testing::ScratchDirectory scratch("atomic-readonly");
  const std::string& dir = scratch.path();
  std::string name = dir + "/locked.reg";
  std::ofstream(name) << "old";
  ASSERT_EQ(chmod(name.c_str(), 0444), 0);
  EXPECT_EQ(writeFileAtomically(name, "new"), WriteResult::OpenFailed);
  EXPECT_EQ(readWholeFile(name).value_or(""), "old");
  EXPECT_EQ(writeFileAtomically(dir, "new"), WriteResult::OpenFailed) << "a directory is not replaced";
}

TEST(ReadWholeFile, ReadsEverythingAndRefusesDirectories) {
  testing::ScratchDirectory scratch("read-whole");
  const std::string& dir = scratch.path();
  std::string big(200000, 'x');
  std::ofstream(dir + "/big") << big;
  EXPECT_EQ(readWholeFile(dir + "/big").value_or(""), big);
  EXPECT_EQ(readFileStart(dir + "/big", 10).value_or(""), "xxxxxxxxxx");
  EXPECT_FALSE(readWholeFile(dir).has_value());
  EXPECT_FALSE(readWholeFile(dir + "/missing").has_value());
}

std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The pid of a process that has ended and been reaped.
pid_t goneProcess() {
  pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

TEST(WriteFileAtomically, NeverFollowsALinkPlantedUnderATemporaryName) {
  testing::ScratchDirectory scratch("atomic-planted");
  const std::string& dir = scratch.path();
  std::ofstream(dir + "/victim") << "precious";
  std::ofstream(dir + "/t.reg") << "old";
  // The name earlier versions used, and the stem of the current ones.
  for (std::string planted :
       {"/t.reg.vk-tmp-" + std::to_string(getpid()), "/t.reg.vk-tmp-" + std::to_string(getpid()) + "-"})
    ASSERT_EQ(symlink((dir + "/victim").c_str(), (dir + planted).c_str()), 0);
  EXPECT_EQ(writeFileAtomically(dir + "/t.reg", "new"), WriteResult::Ok);
  EXPECT_EQ(readWholeFile(dir + "/victim").value_or(""), "precious");
  EXPECT_EQ(readWholeFile(dir + "/t.reg").value_or(""), "new");
  EXPECT_EQ(namesIn(dir).size(), 4u) << "no temporary left, the planted links untouched";
}

TEST(WriteFileAtomically, KeepsThePermissionBitsAndGivesANewFileTheUsualOnes) {
  testing::ScratchDirectory scratch("atomic-mode");
  const std::string& dir = scratch.path();
  std::ofstream(dir + "/kept.reg") << "old";
  ASSERT_EQ(chmod((dir + "/kept.reg").c_str(), 0640), 0);
  mode_t mask = umask(022);
  EXPECT_EQ(writeFileAtomically(dir + "/kept.reg", "new"), WriteResult::Ok);
  EXPECT_EQ(writeFileAtomically(dir + "/fresh.reg", "new"), WriteResult::Ok);
  umask(mask);
  struct stat st {};
  ASSERT_EQ(stat((dir + "/kept.reg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  ASSERT_EQ(stat((dir + "/fresh.reg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST(WriteFileAtomically, ASuccessfulSaveClearsOnlyTheStaleTemporariesOfThisProgram) {
  testing::ScratchDirectory scratch("atomic-stale");
  const std::string& dir = scratch.path();
  std::string gone = std::to_string(goneProcess());
  std::string alive = std::to_string(getppid());
  const std::vector<std::string> stale = {"a.reg.vk-tmp-" + gone, "b.reg.vk-tmp-" + gone + "-Ab3xYz"};
  const std::vector<std::string> kept = {"c.reg.vk-tmp-" + alive + "-Ab3xYz",  // a save in progress
                                         "d.reg.vk-tmp-" + gone + "-toolongtail", "notes.vk-tmp-", "e.reg"};
  for (const auto& n : stale) std::ofstream(dir + "/" + n) << "half";
  for (const auto& n : kept) std::ofstream(dir + "/" + n) << "mine";
  ASSERT_EQ(symlink("e.reg", (dir + "/f.reg.vk-tmp-" + gone).c_str()), 0);  // a link is never removed

  EXPECT_EQ(writeFileAtomically(dir + "/missing/x.reg", "new"), WriteResult::OpenFailed);
  EXPECT_EQ(namesIn(dir).size(), 7u) << "a failed save cleans nothing";
  EXPECT_EQ(writeFileAtomically(dir + "/e.reg", "new"), WriteResult::Ok);
  std::vector<std::string> expected = kept;
  expected.push_back("f.reg.vk-tmp-" + gone);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(namesIn(dir), expected);
  EXPECT_TRUE(isTemporarySaveName(stale[1]));
  EXPECT_FALSE(isTemporarySaveName("e.reg"));
}

// With the signal ignored, a file-size limit makes the write fail like a full
// disk: reported, the old file kept, no temporary left.
TEST(WriteFileAtomically, AFileSizeLimitIsAFailedWriteNotTheEnd) {
  testing::ScratchDirectory scratch("atomic-fsize");
  const std::string dir = scratch.path();
  std::ofstream(dir + "/t.reg") << "old";
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    installTerminationHandlers();
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    WriteResult r = writeFileAtomically(dir + "/t.reg", std::string(100000, 'x'));
    _exit(r == WriteResult::WriteFailed ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(readWholeFile(dir + "/t.reg").value_or(""), "old");
  EXPECT_EQ(namesIn(dir), std::vector<std::string>{"t.reg"});
}

TEST(CreateFileExclusively, NeverTakesANameThatExists) {
  testing::ScratchDirectory scratch("exclusive");
  const std::string& dir = scratch.path();
  std::ofstream(dir + "/taken") << "theirs";
  ASSERT_EQ(symlink((dir + "/nowhere").c_str(), (dir + "/dangling").c_str()), 0);
  EXPECT_EQ(createFileExclusively(dir + "/taken", "ours"), CreateResult::NameTaken);
  EXPECT_EQ(createFileExclusively(dir + "/dangling", "ours"), CreateResult::NameTaken);
  EXPECT_EQ(createFileExclusively(dir + "/free", "ours"), CreateResult::Ok);
  EXPECT_EQ(createFileExclusively(dir + "/free", "again"), CreateResult::NameTaken);
  EXPECT_EQ(createFileExclusively(dir + "/no/such/dir/x", "ours"), CreateResult::Failed);
  EXPECT_EQ(readWholeFile(dir + "/taken").value_or(""), "theirs");
  EXPECT_EQ(readWholeFile(dir + "/free").value_or(""), "ours");
  EXPECT_FALSE(std::filesystem::exists(dir + "/nowhere"));
  EXPECT_EQ(namesIn(dir).size(), 3u) << "no temporary left";
}

TEST(ReadWholeFile, RefusesAFileLongerThanAnyTextFileOfOurs) {
  testing::ScratchDirectory scratch("read-limit");
  const std::string& dir = scratch.path();
  for (std::size_t size : {kLongestTextFile, kLongestTextFile + 1}) {
    std::string name = dir + "/f" + std::to_string(size);
    std::ofstream(name).close();
    ASSERT_EQ(truncate(name.c_str(), off_t(size)), 0);  // sparse: nothing is written
    std::optional<std::string> bytes = readWholeFile(name);
    EXPECT_EQ(bytes.has_value(), size == kLongestTextFile) << size;
  }
}

TEST(FileTests, ReadOnlyFilesAreReadableButNotWritable) {
  testing::ScratchDirectory scratch("file-tests");
  const std::string& dir = scratch.path();
  std::string locked = dir + "/locked.reg";
  std::ofstream(locked) << "old";
  ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
  EXPECT_TRUE(fileReadable(locked));
  EXPECT_FALSE(fileExists(locked));
  EXPECT_FALSE(fileWritable(locked)) << "not even for the superuser";
  EXPECT_TRUE(fileWritable(dir + "/new.txt"));
  EXPECT_FALSE(fileWritable(dir + "/no/such/dir/new.txt"));
  EXPECT_FALSE(fileWritable(dir));
  EXPECT_FALSE(fileReadable(dir));
  EXPECT_FALSE(fileReadable(dir + "/missing"));
}

}  // namespace
}  // namespace vk::platform
