// The publishing dialog: the folder proposed and typed, the overwrite
// question, and what the message line says.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/file_system.h"
#include "testkit/test_session.h"
#include "web/web_fixture.h"
#include "web_dialogs/publish_web_pages.h"

namespace vk::testing {
namespace {

TEST(PublishWebPages, ProposedFolderIsCreatedAndFilled) {
  InFreshDirectory here("publish");
  TestSession ts("<Enter>");
  webEvent(ts.t());
  EXPECT_EQ(web_dialogs::publishWebPages(ts.s()), web_dialogs::Published::Written);
  EXPECT_EQ(ts.s().messageLine, "Web pages written.");
  for (const char* name : {"index.html", "round4.html", "standings.html", "crosstable.html", "teams.html", "style.css"})
    EXPECT_TRUE(platform::fileExists(std::string("CLUB/") + name)) << name;
  EXPECT_EQ(ts.keysLeft(), 0u);
}

TEST(PublishWebPages, OverwriteQuestionGuardsPagesAlreadyThere) {
  struct Case {
    const char* secondKeys;
    web_dialogs::Published outcome;
    const char* message;
  } cases[] = {
      {"<Enter>n", web_dialogs::Published::Cancelled, "Web pages cancelled."},
      {"<Enter>y", web_dialogs::Published::Written, "Web pages written."},
      {"<Esc>", web_dialogs::Published::Cancelled, "Web pages cancelled."},
  };
  for (const Case& c : cases) {
    InFreshDirectory here("publish-again");
    TestSession ts("<Enter>");
    webEvent(ts.t());
    ASSERT_EQ(web_dialogs::publishWebPages(ts.s()), web_dialogs::Published::Written);
    ASSERT_EQ(
        platform::writeFileAtomically("CLUB/index.html", std::string("<meta name=\"generator\" content=\"Veskarot\">")),
        platform::WriteResult::Ok);
    ts.keys(c.secondKeys);
    EXPECT_EQ(web_dialogs::publishWebPages(ts.s()), c.outcome) << c.secondKeys;
    EXPECT_EQ(ts.s().messageLine, c.message) << c.secondKeys;
    bool replaced = platform::readWholeFile("CLUB/index.html")->size() > 100;
    EXPECT_EQ(replaced, c.outcome == web_dialogs::Published::Written) << c.secondKeys;
  }
}

TEST(PublishWebPages, TypedFolderAndItsFailure) {
  InFreshDirectory here("publish-typed");
  ASSERT_EQ(platform::writeFileAtomically("taken", "a plain file where the folder should go"),
            platform::WriteResult::Ok);
  TestSession ts("site<Enter>");
  webEvent(ts.t());
  EXPECT_EQ(web_dialogs::publishWebPages(ts.s()), web_dialogs::Published::Written);
  EXPECT_TRUE(platform::fileExists("site/index.html"));
  ts.keys("taken<Enter>");
  EXPECT_EQ(web_dialogs::publishWebPages(ts.s()), web_dialogs::Published::Failed);
  EXPECT_EQ(ts.s().messageLine, "Error creating folder.");
}

// A link in the folder is refused before the overwrite question, which
// would otherwise offer to replace the file it names.
TEST(PublishWebPages, ALinkPlantedInTheFolderIsRefused) {
  InFreshDirectory here("publish-planted");
  std::filesystem::create_directory("site");
  ASSERT_EQ(platform::writeFileAtomically("secret.reg", "PRECIOUS"), platform::WriteResult::Ok);
  std::filesystem::create_symlink("../secret.reg", "site/style.css");
  TestSession ts("site<Enter>y");
  webEvent(ts.t());
  EXPECT_EQ(web_dialogs::publishWebPages(ts.s()), web_dialogs::Published::Failed);
  EXPECT_EQ(ts.s().messageLine, "site/style.css is not a regular file.  Nothing written.");
  EXPECT_EQ(ts.keysLeft(), 1u) << "no overwrite question";
  EXPECT_EQ(platform::readWholeFile("secret.reg").value_or(""), "PRECIOUS");
  EXPECT_FALSE(platform::fileExists("site/index.html"));
}

TEST(PublishWebPages, NothingToPublishWithoutPlayers) {
  TestSession ts;
  EXPECT_EQ(web_dialogs::publishWebPages(ts.s()), web_dialogs::Published::NothingToPublish);
  EXPECT_EQ(ts.s().messageLine, "No players registered.");
}

}  // namespace
}  // namespace vk::testing
