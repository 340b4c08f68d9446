// The printed pairings list, compared whole with hand-checked listings.
#include <gtest/gtest.h>

#include "results/results_entries.h"
#include "testkit/dumped_text.h"
#include "testkit/test_session.h"
#include "testkit/tournament_fixture.h"

namespace vk::testing {
namespace {

// Thirteen players: six games and a bye in round 1, two results already in.
void thirteenPlayers(Tournament& t) {
  for (int i = 1; i <= 13; ++i) addPlayer(t, "Player " + std::to_string(i), 2100 - 50 * i);
  std::vector<Game> games;
  for (int g = 1; g <= 6; ++g) games.push_back({g, g + 6});
  pairRound(t, games, {13});
  recordGame(t, {1, 7, 'W'});
  recordGame(t, {2, 8, 'D'});
  t.title = "Spring Open";
  t.timeControls = "40/2, SD/1";
  t.useBoardNumbers = true;
}

std::string dump(TestSession& ts, const std::string& name) {
  return dumpedText(name, [&](output::ReportFile& out) { results::dumpPairingsList(ts.s(), out); });
}

TEST(PairingsList, BlocksOfFiveWithResultsAndBoards) {
  TestSession ts;
  thirteenPlayers(ts.t());
  expectListing(dump(ts, "pairings.txt"), "results", "pairings.txt");
  EXPECT_EQ(ts.s().messageLine, "Finished dumping.");
}

TEST(PairingsList, PageEjectionAndTeamCodes) {
  TestSession ts;
  thirteenPlayers(ts.t());
  ts.t().teamStyle = true;
  ts.t().useBoardNumbers = false;
  for (int i = 1; i <= 13; ++i) ts.t().at(i).teamCode = i % 2 ? "ABC" : "XY ";
  ts.s().opt().pageEject = true;
  ts.s().opt().setLinesPerPage(20);  // 15 usable lines
  expectListing(dump(ts, "pairings-paged.txt"), "results", "pairings-paged.txt");
}

TEST(PairingsList, EscAbortsAndNothingPairedSaysSo) {
  TestSession ts("<ahead><Esc>");
  thirteenPlayers(ts.t());
  std::string aborted = dump(ts, "aborted.txt");
  EXPECT_EQ(ts.s().messageLine, "Dumping aborted.");
  EXPECT_EQ(aborted.size(), aborted.find("Board") + 6);  // the heading only

  TestSession empty;
  addPlayer(empty.t(), "Alone", 1500);
  std::string none = dump(empty, "none.txt");
  EXPECT_EQ(empty.s().messageLine, "No data to show.");
  EXPECT_EQ(none, "");
}

}  // namespace
}  // namespace vk::testing
