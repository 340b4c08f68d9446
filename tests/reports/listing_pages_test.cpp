// Where the dumped listings break their pages, ESC during a dump, the
// paging keys of the screen listings and the orders of the cross table.
#include <gtest/gtest.h>

#include <sstream>

#include "reports/reports_entries.h"
#include "testkit/dumped_text.h"
#include "testkit/test_session.h"
#include "testkit/tournament_fixture.h"

namespace vk::testing {
namespace {

// Five players after one complete round: 1-4 and 2-5 played, 3 had the bye.
void fivePlayers(Tournament& t) {
  for (int i = 1; i <= 5; ++i) addPlayer(t, "Player " + std::to_string(i), 2100 - 100 * i);
  t.tournamentName = "FIVE";
  playRound(t, {{1, 4, 'W'}, {2, 5, 'D'}}, {3});
}

// Six players of six different teams after one complete round.
void sixTeams(Tournament& t) {
  fivePlayers(t);
  addPlayer(t, "Player 6", 1500);
  t.teamStyle = true;
  const char* codes[] = {"AAA", "BBB", "CCC", "DDD", "EEE", "FFF"};
  for (int i = 1; i <= 6; ++i) t.at(i).teamCode = codes[i - 1];
}

// The number of lines between form feeds: the text before the first form
// feed, then each page after one.
std::vector<int> linesPerPage(const std::string& text) {
  std::vector<int> pages{0};
  for (char c : text) {
    if (c == '\f') pages.push_back(0);
    if (c == '\n') ++pages.back();
  }
  return pages;
}

enum class Which { Standings, TeamTotals, CrossTable };

std::string dumpListing(TestSession& ts, Which which, const std::string& name) {
  return dumpedText(name, [&](output::ReportFile& out) {
    if (which == Which::CrossTable) reports::dumpCrossTable(ts.s(), out);
    else reports::standingsRequest(ts.s(), &out);
  });
}

// 12 usable lines. The standings and the cross table break once the counter
// has reached them, the team totals only once it has passed them.
TEST(DumpPages, EachListingBreaksByItsOwnTest) {
  struct Case {
    const char* name;
    Which which;
    const char* keys;
    std::vector<int> pages;
  };
  const Case cases[] = {
      // Form feed first; 9 heading lines and 3 players fill 12; then 2 players.
      {"standings", Which::Standings, "<Enter>", {0, 12, 2}},
      // No form feed first; 8 heading lines and 5 rows reach 13 > 12; then 1 row.
      {"teams", Which::TeamTotals, "t<Enter>", {13, 1}},
      // Form feed first; 8 heading lines and 2 players of two lines make 12;
      // then the last 3 players.
      {"cross", Which::CrossTable, "", {0, 12, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSession ts(c.keys);
    sixTeams(ts.t());
    if (c.which != Which::TeamTotals) ts.t().teamStyle = false;
    if (c.which == Which::Standings) --ts.t().playerCount;  // five players
    if (c.which == Which::CrossTable) --ts.t().playerCount;
    ts.s().opt().pageEject = true;
    ts.s().opt().setLinesPerPage(17);
    EXPECT_EQ(linesPerPage(dumpListing(ts, c.which, c.name)), c.pages);
    EXPECT_EQ(ts.s().messageLine, "Finished dumping.");
  }
}

TEST(DumpPages, EscBeforeTheFirstLineLeavesTheHeadingOnly) {
  struct Case {
    const char* name;
    Which which;
    const char* keys;
    int headingLines;
  };
  const Case cases[] = {
      {"standings", Which::Standings, "<Enter><ahead><Esc>", 9},
      {"teams", Which::TeamTotals, "t<Enter><ahead><Esc>", 8},
      {"cross", Which::CrossTable, "<ahead><Esc>", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSession ts(c.keys);
    sixTeams(ts.t());
    if (c.which != Which::TeamTotals) ts.t().teamStyle = false;
    std::string text = dumpListing(ts, c.which, c.name);
    EXPECT_EQ(linesPerPage(text), std::vector<int>{c.headingLines}) << text;
    EXPECT_EQ(ts.s().messageLine, "Dumping aborted.");
  }
}

// The number in column 1-3 of each player's first line in the dump.
std::vector<int> crossTableNumbers(const std::string& text) {
  std::vector<int> numbers;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
    if (line.size() > 4 && line.find("...") != std::string::npos) numbers.push_back(std::stoi(line.substr(0, 3)));
  return numbers;
}

TEST(CrossTableOrder, PairNumbersNamesOrStandings) {
  struct Case {
    int sort;
    std::vector<int> order;
  };
  // Zed 2000, Abe 1900, Mia 1800: Mia beat Zed, Abe had the bye. Mia and Abe
  // both have 1.0; Mia's larger tie-break value puts her first.
  const Case cases[] = {{0, {1, 2, 3}}, {1, {2, 3, 1}}, {2, {3, 2, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sort);
    TestSession ts;
    Tournament& t = ts.t();
    addPlayer(t, "Zed", 2000);
    addPlayer(t, "Abe", 1900);
    addPlayer(t, "Mia", 1800);
    playRound(t, {{3, 1, 'W'}}, {2});
    ts.s().lastTieBreaks[3] = 10;
    ts.s().opt().crossTableSort = CrossTableOrder(c.sort);
    EXPECT_EQ(crossTableNumbers(dumpListing(ts, Which::CrossTable, "order")), c.order);
  }
}

// PgDn past the last page and PgUp on the first wrap around in the
// standings and the cross table; the team totals stay where they are.
TEST(ScreenPaging, StandingsAndCrossTableWrapTeamTotalsDoNot) {
  struct Case {
    const char* name;
    Which which;
    const char* keys;
    int row;
    const char* starts;
  };
  const Case cases[] = {
      // 44 players, 22 a page: positions 1 and 23 start the two pages.
      {"standings PgDn", Which::Standings, "<Enter><PgDn>", 2, " 23 "},
      {"standings PgDn PgDn", Which::Standings, "<Enter><PgDn><PgDn>", 2, "  1 "},
      {"standings PgUp", Which::Standings, "<Enter><PgUp>", 2, " 23 "},
      // 22 players, 11 a page: players 1 and 12.
      {"cross PgDn PgDn", Which::CrossTable, "<PgDn><PgDn>", 2, "  1 "},
      {"cross PgUp", Which::CrossTable, "<PgUp>", 2, " 12 "},
      // 22 teams, 20 a page: row 3 holds place 1 or place 21.
      {"teams PgUp", Which::TeamTotals, "t<Enter><PgUp>", 3, "  1 "},
      {"teams PgDn", Which::TeamTotals, "t<Enter><PgDn>", 3, " 21 "},
      {"teams PgDn PgDn", Which::TeamTotals, "t<Enter><PgDn><PgDn>", 3, " 21 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSession ts(c.keys);
    Tournament& t = ts.t();
    int players = c.which == Which::Standings ? 44 : 22;
    for (int i = 1; i <= players; ++i) {
      addPlayer(t, "Player " + std::to_string(i), 2500 - i);
      t.at(i).teamCode = std::to_string(100 + i);
    }
    t.teamStyle = c.which == Which::TeamTotals;
    std::vector<Game> games;
    for (int g = 1; g <= players / 2; ++g) games.push_back({g, g + players / 2, 'W'});
    playRound(t, games);
    if (c.which == Which::CrossTable) EXPECT_THROW(reports::showCrossTable(ts.s()), platform::EndOfKeys);
    else EXPECT_THROW(reports::standingsRequest(ts.s(), nullptr), platform::EndOfKeys);
    // The team rows stand just inside the frame's left side.
    std::string row = ts.row(c.row);
    std::string start = c.which == Which::TeamTotals ? std::string("\u2502") + c.starts : c.starts;
    EXPECT_EQ(row.find(start), c.which == Which::TeamTotals ? 25u : 0u) << ts.screen();
  }
}

}  // namespace
}  // namespace vk::testing
