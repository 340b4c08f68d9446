// The side reports: upsets, performance ratings, fees and memos, the
// alphabetical pairings list and pairing cards, on the screen and dumped.
#include <gtest/gtest.h>

#include "reports/side_reports.h"
#include "testkit/test_session.h"
#include "testkit/tournament_fixture.h"

namespace vk::testing {
namespace {

// Six players, two complete rounds. Dunn (1500) beat Adams (1800) and drew
// with Brown (1700); Fox (1400) drew with Cole (1600) and beat Adams; the
// unrated Eve beat Cole.
void springOpen(Tournament& t) {
  const char* names[] = {"Adams, Ann", "Brown, Bob", "Cole, Cid", "Dunn, Dan", "Eve, Ema", "Fox, Fay"};
  const int ratings[] = {1800, 1700, 1600, 1500, 0, 1400};
  for (int i = 0; i < 6; ++i) addPlayer(t, names[i], ratings[i]);
  t.title = "SPRING OPEN";
  const char* memos[] = {"Paid 20", "", "Owes 15", "Junior", "", "Paid"};
  for (int i = 1; i <= 6; ++i) t.at(i).memo = memos[i - 1];
  t.at(4).memberId = "12345678";
  playRound(t, {{1, 4, 'L'}, {2, 5, 'W'}, {3, 6, 'D'}});
  playRound(t, {{4, 2, 'D'}, {6, 1, 'W'}, {5, 3, 'W'}});
}

// Round 3 paired, not played: 4-6 on board 1, 1-2 on board 2, Cole has the
// bye and the withdrawn Eve is not paired.
void springOpenRoundThree(Tournament& t) {
  springOpen(t);
  t.useBoardNumbers = true;
  t.at(5).withdrawn = true;
  ++t.withdrawnCount;
  pairRound(t, {{4, 6}, {1, 2}}, {3});
}

std::string textFileKeys(const std::string& path) { return "T" + path + "<Enter>"; }

// Runs `report` with the keys that send it to a text file and returns what
// was written. The name is typed in a fresh directory, as it is: the file
// name field takes 64 characters, fewer than some temporary folders' paths.
template <typename Report>
std::string dumpToFile(TestSession& ts, const std::string& name, const std::string& moreKeys, Report report) {
  InFreshDirectory here("sr");
  ts.keys(textFileKeys(name) + moreKeys);
  report(ts.s());
  return readWholeFile(name);
}

TEST(Upsets, PointsOfOneGameFollowTheRatingDifferenceAndTheScore) {
  struct Case {
    const char* what;
    char code;
    int myRating, opponentRating;
    std::uint8_t myStatus, opponentStatus;
    double points;
  };
  const Case cases[] = {
      {"win against 200 higher", 'W', 1500, 1700, 0, 0, 200.0},
      {"draw against 200 higher", 'D', 1500, 1700, 0, 0, 100.0},
      {"loss", 'L', 1500, 1700, 0, 0, 0.0},
      {"double-blitz 2-0", '$', 1500, 1600, 0, 0, 200.0},
      {"double-blitz 1.5-0.5", '&', 1500, 1600, 0, 0, 150.0},
      {"forfeit win", 'X', 1500, 1700, 0, 0, 0.0},
      {"win against a lower rating", 'W', 1700, 1500, 0, 0, 0.0},
      {"unrated winner", 'W', 0, 1700, 0, 0, 0.0},
      {"winner with an estimated rating", 'W', 1500, 1700, 10, 0, 0.0},
      {"opponent with an estimated rating", 'W', 1500, 1700, 0, 10, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSession ts;
    Tournament& t = ts.t();
    addPlayer(t, "Me", c.myRating, c.myStatus);
    addPlayer(t, "Other", c.opponentRating, c.opponentStatus);
    pairRound(t, {{1, 2}});
    t.at(1).round(1).resultCode = c.code;
    t.roundsCompleted = 1;
    EXPECT_DOUBLE_EQ(reports::gameUpsetPoints(t, 1, 1), c.points);
  }
}

TEST(Upsets, BestTakesTheLargestGameAndCumulativeTheSum) {
  TestSession ts;
  Tournament& t = ts.t();
  springOpen(t);
  reports::UpsetPoints best = reports::computeBestUpsets(t);
  reports::UpsetPoints all = reports::computeCumulativeUpsets(t);
  EXPECT_DOUBLE_EQ(best[4], 300.0);  // 300 for the win, 100 for the draw
  EXPECT_DOUBLE_EQ(all[4], 400.0);
  EXPECT_DOUBLE_EQ(best[6], 400.0);
  EXPECT_DOUBLE_EQ(all[6], 500.0);
  EXPECT_DOUBLE_EQ(all[5], 0.0);  // the unrated Eve's win counts nothing
  const reports::UpsetStandings cumulative{all, reports::sortByUpsets(t, all)};
  EXPECT_EQ(cumulative.order[1], 6);
  EXPECT_EQ(cumulative.order[2], 4);
  EXPECT_EQ(reports::listedUpsetCount(t, cumulative), 2);
}

TEST(Upsets, AtMostTenPlayersAreListed) {
  TestSession ts;
  Tournament& t = ts.t();
  std::vector<Game> games;
  for (int i = 1; i <= 11; ++i) {
    addPlayer(t, "Low " + std::to_string(i), 1000 + i);
    addPlayer(t, "High " + std::to_string(i), 2000);
    games.push_back({2 * i - 1, 2 * i, 'W'});
  }
  playRound(t, games);
  reports::UpsetPoints upsets = reports::computeBestUpsets(t);
  const reports::UpsetStandings best{upsets, reports::sortByUpsets(t, upsets)};
  EXPECT_EQ(reports::listedUpsetCount(t, best), 10);
  EXPECT_EQ(best.order[1], 1);  // the lowest rating gains most
}

TEST(Upsets, IndividualDump) {
  TestSession ts;
  springOpen(ts.t());
  std::string text = dumpToFile(ts, "upsets-individual.txt", "", [](Session& s) { reports::showUpsets(s, true); });
  expectListing(text, "reports", "upsets-individual.txt");
  EXPECT_EQ(ts.s().messageLine, "Finished dumping.");
}

TEST(Upsets, CumulativeScreen) {
  TestSession ts("S");
  springOpen(ts.t());
  EXPECT_THROW(reports::showUpsets(ts.s(), false), platform::EndOfKeys);
  EXPECT_EQ(ts.row(1), std::string(29, ' ') + "Best Cumulative Upsets");
  EXPECT_EQ(ts.row(7), std::string(19, ' ') + "     Name                 rtng  upset pnts");
  const std::string bar = "│";
  EXPECT_EQ(ts.row(9), std::string(19, ' ') + bar + "  1 Fox, Fay.............1400     500.0 " + bar);
  EXPECT_EQ(ts.row(10), std::string(19, ' ') + bar + "  2 Dunn, Dan............1500     400.0 " + bar);
  EXPECT_EQ(ts.row(11), std::string(19, ' ') + bar + std::string(40, ' ') + bar);
  EXPECT_EQ(ts.row(25), std::string(32, ' ') + "ESC - Main menu");
}

TEST(Upsets, EscAtTheDestinationListsNothing) {
  TestSession ts("<Esc>");
  springOpen(ts.t());
  reports::showUpsets(ts.s(), true);
  EXPECT_EQ(ts.screen().find("Best Individual Upsets"), std::string::npos);
  EXPECT_EQ(ts.s().messageLine, kBlankMessage);
  EXPECT_EQ(ts.keysLeft(), 0u);
}

TEST(PerformanceRatings, Dump) {
  TestSession ts;
  springOpen(ts.t());
  std::string text = dumpToFile(ts, "performance.txt", "", reports::showPerformanceRatings);
  expectListing(text, "reports", "performance.txt");
}

TEST(PerformanceRatings, OnlyByesAndForfeitsGiveZero) {
  TestSession ts;
  Tournament& t = ts.t();
  addPlayer(t, "A", 1800);
  addPlayer(t, "B", 1700);
  addPlayer(t, "C", 1600);
  playRound(t, {{1, 2, 'X'}}, {3});
  std::string text = dumpToFile(ts, "perf-zero.txt", "", reports::showPerformanceRatings);
  EXPECT_NE(text.find("  1 A....................1800      0\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  3 C....................1600      0\n"), std::string::npos) << text;
}

// 45 players: PgDn twice shows rows 41-45, PgUp then rows 21-40; PgDn on
// the last page is ignored.
TEST(PerformanceRatings, ScreenPages) {
  TestSession ts("S<PgDn><PgDn><PgDn><PgUp>");
  Tournament& t = ts.t();
  for (int i = 1; i <= 45; ++i) addPlayer(t, "Player " + std::to_string(i), 2000);
  playRound(t, {{1, 2, 'W'}});
  EXPECT_THROW(reports::showPerformanceRatings(ts.s()), platform::EndOfKeys);
  EXPECT_EQ(ts.row(1), std::string(19, ' ') + "     Name                 rtng  perf rtng");
  EXPECT_EQ(ts.row(3).substr(22, 12), " 21 Player 2");
  EXPECT_EQ(ts.row(22).substr(22, 12), " 40 Player 4");
  EXPECT_EQ(ts.row(25), std::string(20, ' ') + "Page up/Page down      ESC - Main menu.");
  ts.keys("<PgDn>");
  EXPECT_THROW(reports::showPerformanceRatings(ts.s()), platform::EndOfKeys);
}

TEST(FeesAndMemos, DumpAndScreen) {
  TestSession ts;
  springOpen(ts.t());
  std::string text = dumpToFile(ts, "fees.txt", "", reports::showFeesAndMemos);
  expectListing(text, "reports", "fees.txt");
  ts.keys("<Enter>");
  EXPECT_THROW(reports::showFeesAndMemos(ts.s()), platform::EndOfKeys);
  EXPECT_EQ(ts.row(1), std::string(19, ' ') + "     Name                 Fees/Memo");
  EXPECT_EQ(ts.row(3).substr(22), "  1 Adams, Ann...........Paid 20" + std::string(11, ' ') + "│");
  EXPECT_EQ(ts.row(4).substr(22), "  2 Brown, Bob..........." + std::string(18, ' ') + "│");
}

TEST(FeesAndMemos, EscDuringTheDumpKeepsTheHeadings) {
  TestSession ts;
  springOpen(ts.t());
  std::string text = dumpToFile(ts, "fees-abort.txt", "<ahead><Esc>", reports::showFeesAndMemos);
  EXPECT_EQ(ts.s().messageLine, "Dumping aborted.");
  EXPECT_EQ(text, std::string("\n\n") + std::string(27, ' ') +
                      "SPRING OPEN Fees and Memos\n\n    Name                 Fees/Memo\n\n");
}

TEST(FeesAndMemos, PageBreaksOnlyPastTheUsableLines) {
  TestSession ts;
  springOpen(ts.t());
  ts.s().opt().pageEject = true;
  ts.s().opt().setLinesPerPage(15);  // 10 usable: 6 heading lines, then 5 rows before the break
  std::string text = dumpToFile(ts, "fees-pages.txt", "", reports::showFeesAndMemos);
  ASSERT_EQ(text.front(), '\f');
  std::size_t second = text.find('\f', 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.begin() + long(second), '\n'), 11);
  EXPECT_EQ(text.substr(second + 1), "  6 Fox, Fay............,Paid\n");
}

TEST(AlphabeticalPairings, Dump) {
  TestSession ts;
  springOpenRoundThree(ts.t());
  std::string text = dumpToFile(ts, "alphabetical.txt", "", reports::showAlphabeticalPairings);
  expectListing(text, "reports", "alphabetical.txt");
}

TEST(AlphabeticalPairings, BoardsOffAndDoubleBlitzShowDashes) {
  TestSession ts;
  Tournament& t = ts.t();
  t.doubleBlitz = true;
  springOpenRoundThree(t);
  t.useBoardNumbers = false;
  EXPECT_EQ(reports::alphabeticalPairingRow(t, 4), "  4  Dunn, Dan...........  -     -   Fox, Fay");
  EXPECT_EQ(reports::boardOfPlayer(t, 2), 2);
  EXPECT_EQ(reports::boardOfPlayer(t, 5), 0);
}

TEST(AlphabeticalPairings, NothingBeforeTheFirstPairing) {
  TestSession ts;  // no keys: a destination question would throw
  addPlayer(ts.t(), "Alone", 1500);
  reports::showAlphabeticalPairings(ts.s());
  EXPECT_EQ(ts.s().messageLine, kBlankMessage);
}

TEST(PairingCards, IndividualCard) {
  TestSession ts;
  springOpenRoundThree(ts.t());
  std::string text = dumpToFile(ts, "card-individual.txt", "I4<Enter>3<Enter>", reports::dumpPairingCards);
  expectListing(text, "reports", "card-individual.txt");
  EXPECT_EQ(ts.s().messageLine, kBlankMessage);
}

// Lines between form feeds, as in the page tests of the other listings.
std::vector<int> pageLines(const std::string& text) {
  std::vector<int> pages{0};
  for (char c : text) {
    if (c == '\f') pages.push_back(0);
    if (c == '\n') ++pages.back();
  }
  return pages;
}

TEST(PairingCards, SpacingOfAnAllPlayersSeries) {
  struct Case {
    const char* what;
    const char* keys;
    std::vector<int> pages;
  };
  const Case cases[] = {
      // 26-line cards, two to a 61-line page: 4 empty lines after the odd one.
      {"5 rows", "A5<Enter>", {56, 56, 56, 0}},
      // 36-line cards, one to a page when padded.
      {"10 rows padded", "A10<Enter>y", {36, 36, 36, 36, 36, 36, 0}},
      {"10 rows unpadded", "A10<Enter>n", {216}},
      // 7 rows: 30 lines do not fit twice; 2 empty lines after every card.
      {"7 rows", "A7<Enter>", {6 * 32}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSession ts;
    springOpen(ts.t());
    std::string text = dumpToFile(ts, "cards.txt", c.keys, reports::dumpPairingCards);
    EXPECT_EQ(pageLines(text), c.pages);
    std::string heads;  // every card once, in pair-number order
    for (std::size_t at = text.find("Pairing No. "); at != std::string::npos; at = text.find("Pairing No. ", at + 1))
      heads += text.substr(at + 14, 1);
    EXPECT_EQ(heads, "123456");
    EXPECT_EQ(ts.keysLeft(), 0u);
  }
}

TEST(PairingCards, RowsBeyondTheRoundsAreBlankAndZeroRowsLeaveTheBox) {
  TestSession ts;
  springOpen(ts.t());
  std::string text = dumpToFile(ts, "card-rows.txt", "I1<Enter>16<Enter>", reports::dumpPairingCards);
  EXPECT_NE(text.find("│16 │   │   │   │    │     ││   │   │\n"), std::string::npos) << text;
  EXPECT_NE(text.find("│ 2 │   │ X │  6│ 0.0│  0.0││   │   │\n"), std::string::npos) << text;
  TestSession empty;
  springOpen(empty.t());
  text = dumpToFile(empty, "card-zero.txt", "I1<Enter>0<Enter>", reports::dumpPairingCards);
  EXPECT_NE(text.find("│No.│ W │ B │No.│Game│Total││ A │ B │\n└───┴"), std::string::npos) << text;
}

TEST(PairingCards, QuestionsAndDestinations) {
  struct Case {
    const char* what;
    std::string keys;
    std::string message;
  };
  const std::string file = "cards.txt";  // typed in a fresh directory each time
  const Case cases[] = {
      {"25 rounds", textFileKeys(file) + "A25<Enter>", "Invalid pick."},
      {"pair number 7 of 6", textFileKeys(file) + "I7<Enter>", "Invalid pick."},
      {"empty pair number", textFileKeys(file) + "<Enter><Enter>", "Invalid pick."},
      {"ESC at the kind", textFileKeys(file) + "<Esc>", "Cancelled."},
      {"ESC at the rounds", textFileKeys(file) + "A<Esc>", "Cancelled."},
      {"ESC at the destination", "<Esc>", kBlankMessage},
      {"empty file name", "T<Enter>", "Dump cancelled"},
      {"no printer set up", "P", "No printer: set VESKAROT_PRINTER or install CUPS."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InFreshDirectory here("cards-questions");
    TestSession ts(c.keys);
    springOpen(ts.t());
    reports::dumpPairingCards(ts.s());
    EXPECT_EQ(ts.s().messageLine, c.message);
    EXPECT_EQ(readWholeFile(file), "");
    EXPECT_EQ(ts.keysLeft(), 0u);
  }
}

TEST(PairingCards, ScreenPausesAndEscCancels) {
  TestSession ts("SI4<Enter>3<Enter>");
  springOpenRoundThree(ts.t());
  EXPECT_THROW(reports::dumpPairingCards(ts.s()), platform::EndOfKeys);
  EXPECT_EQ(ts.row(1), "Pairing No.   4        Rating 1500");
  EXPECT_EQ(ts.row(11), "└───┴───┴───┴───┴────┴─────┴┴───┴───┘");
  EXPECT_EQ(ts.row(25), std::string(27, ' ') + "Press any key to continue.");
  ts.keys("<Esc>");
  EXPECT_EQ(reports::pressAnyKey(ts.s()), screen::Decision::Cancelled);
  EXPECT_EQ(ts.s().messageLine, "Cancelled.");
}

TEST(ReportDriver, FileQuestionsAndPrinter) {
  struct Case {
    const char* what;
    const char* keys;
    const char* message;
  };
  const Case cases[] = {
      {"empty file name", "T<Enter>", "Dump cancelled."},
      {"ESC at the file name", "T<Esc>", "Dump cancelled."},
      {"no printer set up", "P", "No printer: set VESKAROT_PRINTER or install CUPS."},
      {"ESC at the destination", "<Esc>", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestSession ts(c.keys);
    springOpen(ts.t());
    reports::showFeesAndMemos(ts.s());
    EXPECT_EQ(ts.s().messageLine, *c.message ? std::string(c.message) : kBlankMessage);
  }
}

TEST(ReportDriver, PrinterReceivesTheDump) {
  ScratchDirectory dir("side-printer");
  std::string printer = dir.file("lpt1");
  TestSession ts("P", printer);
  springOpen(ts.t());
  reports::showFeesAndMemos(ts.s());
  EXPECT_EQ(ts.s().messageLine, "Finished dumping.");
  EXPECT_NE(readWholeFile(printer).find("  4 Dunn, Dan...........,Junior"), std::string::npos);
}

}  // namespace
}  // namespace vk::testing
