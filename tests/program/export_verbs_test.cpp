// The export verbs of the command line come from the table of exports: each
// verb without its names says what it needs, an unknown one is refused, and
// a verb that is the whole command line goes nowhere else.
#include <gtest/gtest.h>

#include "exchange/export_formats.h"
#include "testkit/scratch.h"

namespace vk::testing {
namespace {

CommandRun run(const ScratchDirectory& dir, const std::string& args) { return runCommandLine(args, dir.path()); }

TEST(ExportVerbs, EachVerbWithoutItsNamesSaysWhatItNeeds) {
  const struct {
    const char* args;
    const char* err;
  } cases[] = {
      {"--export-trf", "veskarot: --export-trf needs two file names\n"},
      {"--export-trf only-one.reg", "veskarot: --export-trf needs two file names\n"},
      {"--import-trf", "veskarot: --import-trf needs two file names\n"},
      {"--import-trf only-one.trf", "veskarot: --import-trf needs two file names\n"},
      {"--publish", "veskarot: --publish needs TOURNAMENT.reg FOLDER\n"},
      {"--publish a.reg", "veskarot: --publish needs TOURNAMENT.reg FOLDER\n"},
      {"--publish a.reg folder extra", "veskarot: --publish needs TOURNAMENT.reg FOLDER\n"},
  };
  ScratchDirectory dir("export-verbs-usage");
  for (const auto& c : cases) {
    CommandRun r = run(dir, c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args;
    EXPECT_EQ(r.err, c.err) << c.args;
    EXPECT_EQ(r.out, "") << c.args;
  }
  std::size_t verbs = 0;
  for (const exchange::ExportFormat& f : exchange::exportFormats()) {
    bool covered = false;
    for (const auto& c : cases) covered = covered || std::string(c.args) == f.verb;
    EXPECT_TRUE(covered) << f.verb << " has no case here";
    ++verbs;
  }
  EXPECT_EQ(verbs, 3u);
}

TEST(ExportVerbs, UnknownOrMisplacedVerbsAreRefused) {
  const struct {
    const char* args;
    const char* err;
    int exitCode;
  } cases[] = {
      {"--export-pdf a.reg b.pdf", "veskarot: unknown option --export-pdf (try --help)\n", 2},
      {"--cp437 --publish a.reg folder", "veskarot: unknown option --publish (try --help)\n", 2},
      {"--import-trf a.trf b.reg --tie-break S", "veskarot: --tie-break needs --export-trf\n", 2},
      {"--tie-break S", "veskarot: --tie-break needs --export-trf\n", 2},
      {"--publish none.reg folder", "veskarot: cannot read the tournament file none.reg\n", 1},
      // Both report-file verbs: the export runs, whichever comes first.
      {"--import-trf none.trf b.reg --export-trf none.reg b.trf", "veskarot: cannot read none.reg.\n", 1},
  };
  ScratchDirectory dir("export-verbs-refused");
  for (const auto& c : cases) {
    CommandRun r = run(dir, c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args;
    EXPECT_EQ(r.err, c.err) << c.args;
  }
}

}  // namespace
}  // namespace vk::testing
