#pragma once
// The side reports of the report options menu. Each asks for its
// destination itself and leaves its outcome on the message line.
#include <vector>

#include "model/standings.h"
#include "output/report_file.h"
#include "screen/dialogs.h"
#include "session/session.h"

namespace vk::reports {

void showAlphabeticalPairings(Session& s);           // the alphabetical pairings list
void showUpsets(Session& s, bool individualUpsets);  // best upsets, individual or cumulative
void showPerformanceRatings(Session& s);
void showFeesAndMemos(Session& s);
void dumpPairingCards(Session& s);

// Upsets: a real number per player, indexed by pair number.
using UpsetPoints = std::vector<double>;
// What one game of `rank` in round `round` adds (0 when it does not count).
double gameUpsetPoints(const Tournament& t, int rank, int round);
UpsetPoints computeCumulativeUpsets(const Tournament& t);
UpsetPoints computeBestUpsets(const Tournament& t);
// The points and the ranks by them, most first.
struct UpsetStandings {
  UpsetPoints points;
  StandingsOrder order{};
};
// The ranks by upset points, most first; by rank before any round is complete.
StandingsOrder sortByUpsets(const Tournament& t, const UpsetPoints& upsets);
// The leading players of the upset order with positive points, at most 10.
int listedUpsetCount(const Tournament& t, const UpsetStandings& upsets);
void showUpsetStandings(Session& s, const UpsetStandings& upsets, bool individualUpsets);
void dumpUpsets(Session& s, output::ReportFile& out, const UpsetStandings& upsets, bool individualUpsets);

void showPerformanceRatingScreen(Session& s);
void dumpPerformanceRatings(Session& s, output::ReportFile& out);

void showFeesAndMemoScreen(Session& s);
void dumpFeesAndMemos(Session& s, output::ReportFile& out);

// The board of the current round's pairing that holds the player; 0 for none.
int boardOfPlayer(const Tournament& t, int rank);
std::string alphabeticalPairingRow(const Tournament& t, int rank);
void showAlphabeticalPairingScreen(Session& s);
void dumpAlphabeticalPairings(Session& s, output::ReportFile& out);

// The pairing-card questions, the cards, and the destination closed.
// `destination` is the letter dumpPairingCards chose (S, P or T).
void askCardOptions(Session& s, output::ReportFile& out, char destination);
struct CardRequest {
  int rows;
  bool pad;
  bool allPlayers;
  char destination;
};
// Cancelled when the director aborted.
screen::Decision writePairingCard(Session& s, output::ReportFile& out, int rank, const CardRequest& card);
// "Press any key to continue."; Cancelled on ESC ("Cancelled.").
screen::Decision pressAnyKey(Session& s);

}  // namespace vk::reports
