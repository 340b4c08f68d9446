#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "platform/file_system.h"
#include "testkit/test_session.h"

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

}  // namespace
}  // namespace vk::platform
