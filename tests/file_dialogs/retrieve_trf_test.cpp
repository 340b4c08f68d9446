// F4 on a report file (TRF): recognised by its first line, read into a new
// tournament, or refused with the tournament in memory untouched.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "file_dialogs/files_entries.h"
#include "files/tournament_file.h"
#include "testkit/file_fixtures.h"
#include "testkit/test_session.h"

namespace vk::testing {
namespace {

std::string sample(const std::string& name) {
  std::ifstream in(std::string(VESKAROT_TEST_DATA) + "/files/trf/" + name, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

TEST(RetrieveReportFile, ReadsASampleAfterTheCaution) {
  InFreshDirectory dir("retrieve-trf");
  writeFile("event.trf", sample("gen24.trf"));
  TestSession ts("nevent.trf<Enter>");
  addPlayer(ts.t(), "Unsaved", 1000);
  ts.t().dataSaved = false;
  file_dialogs::retrieveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "24 players through 7 round(s) read in.");
  EXPECT_EQ(ts.t().playerCount, 24);
  EXPECT_EQ(ts.t().at(1).name, "Test0001 Player0001");
  EXPECT_EQ(ts.t().tournamentName, "event");
  EXPECT_FALSE(ts.t().dataSaved);
  EXPECT_EQ(ts.keysLeft(), 0u);
}

TEST(RetrieveReportFile, ADamagedFileChangesNothing) {
  InFreshDirectory dir("retrieve-bad-trf");
  std::string bytes = sample("gen24.trf");
  bytes.replace(bytes.find("13 w 1"), 6, "99 w 1");
  writeFile("bad.trf", bytes);
  TestSession ts("nbad.trf<Enter>");
  fillMidRound(ts.t());
  std::string before = files::encodeTournament(ts.t());
  file_dialogs::retrieveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "Line 2: round 1: opponent 99 does not exist.");
  EXPECT_EQ(files::encodeTournament(ts.t()), before);
}

}  // namespace
}  // namespace vk::testing
