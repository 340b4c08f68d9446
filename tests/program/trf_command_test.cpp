// --export-trf and --import-trf: no terminal, an exit status and one line on
// standard error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "testkit/scratch.h"

namespace vk::testing {
namespace {

CommandRun run(const ScratchDirectory& dir, const std::string& args) { return runCommandLine(args, dir.path()); }

TEST(TrfCommands, ImportThenExportFromTheCommandLine) {
  ScratchDirectory dir("trf-cli");
  std::string sample = std::string(VESKAROT_TEST_DATA) + "/files/trf/gen61.trf";
  CommandRun in = run(dir, "--import-trf " + shellQuoted(sample) + " G61.reg");
  EXPECT_EQ(in.exitCode, 0);
  EXPECT_EQ(in.err, "veskarot: 61 players through 7 round(s) read in.\n");
  std::ofstream(dir.file("G61.trd")) << "city = Bergen\nrounds planned = 9\n";

  CommandRun out = run(dir, "--export-trf G61.reg - --tie-break s >out.trf");
  EXPECT_EQ(out.exitCode, 0);
  EXPECT_EQ(out.err, "veskarot: report file written.\n");
  std::string report = readWholeFile(dir.file("out.trf"));
  EXPECT_EQ(report.substr(0, 40), "012 AutoTest Tournament 61\r\n022 Bergen\r\n");
  EXPECT_NE(report.find("\r\nXXR 9\r\n"), std::string::npos);
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 7 + 61);

  EXPECT_EQ(run(dir, "--export-trf G61.reg G61.trf").exitCode, 0);
  EXPECT_EQ(readWholeFile(dir.file("G61.trf")).size(), report.size()) << "the same lines, places by rating";
}

TEST(TrfCommands, RefusalsExitWithOneLine) {
  ScratchDirectory dir("trf-cli-bad");
  std::ofstream(dir.file("bad.trf")) << "012 X\n001    1      A\n001    1      B\n";
  CommandRun bad = run(dir, "--import-trf bad.trf out.reg");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err, "veskarot: bad.trf: Line 3: starting rank 1 twice.\n");
  CommandRun missing = run(dir, "--export-trf none.reg x.trf");
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "veskarot: cannot read none.reg.\n");
  std::ofstream(dir.file("empty.trf")) << "012 Empty event\n";
  CommandRun empty = run(dir, "--import-trf empty.trf out.reg");
  EXPECT_EQ(empty.exitCode, 1);
  EXPECT_EQ(empty.err, "veskarot: empty.trf holds no player line.\n");
  EXPECT_FALSE(std::ifstream(dir.file("out.reg")).good()) << "nothing saved";
  std::string sample = std::string(VESKAROT_TEST_DATA) + "/files/trf/gen24.trf";
  CommandRun unwritable = run(dir, "--import-trf " + shellQuoted(sample) + " no/such/dir/out.reg");
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_EQ(unwritable.err, "veskarot: cannot create no/such/dir/out.reg.\n");
  EXPECT_EQ(run(dir, "--export-trf a.reg x.trf --tie-break Q").exitCode, 2);
  EXPECT_EQ(run(dir, "--import-trf only-one").exitCode, 2);
}

// Past a megabyte the file is still read to its end; past the limit it is
// refused, naming the limit, and nothing is written.
TEST(TrfCommands, LongFilesAreReadWholeOrRefused) {
  ScratchDirectory dir("trf-cli-long");
  const std::string sample = readWholeFile(std::string(VESKAROT_TEST_DATA) + "/files/trf/gen24.trf");
  std::ofstream(dir.file("long.trf")) << "XXZ " << std::string(1100000, 'x') << "\r" << sample;
  CommandRun whole = run(dir, "--import-trf long.trf long.reg");
  EXPECT_EQ(whole.exitCode, 0);
  EXPECT_EQ(whole.err, "veskarot: 24 players through 7 round(s) read in.\n");
  std::ofstream(dir.file("huge.trf")) << sample << std::string(16u << 20, ' ');
  CommandRun huge = run(dir, "--import-trf huge.trf huge.reg");
  EXPECT_EQ(huge.exitCode, 1);
  EXPECT_EQ(huge.err, "veskarot: huge.trf: Longer than 16 MiB, the most a report file may be.\n");
  EXPECT_FALSE(std::ifstream(dir.file("huge.reg")).good()) << "nothing saved";
}

}  // namespace
}  // namespace vk::testing
