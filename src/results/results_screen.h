#pragma once
// The pairings screen on which results are entered: its cursor, the pending
// switch, and the drawing shared with the adjournment dialogs.
#include "results/switch_players.h"
#include "session/session.h"

namespace vk::results {

constexpr int kPairingsPerPage = 20;

struct ResultsScreen {
  explicit ResultsScreen(Session& session) : s(session) {}

  Session& s;
  int column = 0;  // kColumnA or kColumnB
  int row = 1;     // page row 1..20
  int index = 1;   // the pairing under the cursor
  bool switchPending = false;
  int markedPlayer = 0;
  Cell markedCell;

  Tournament& t() { return s.t(); }
  void drawHeader();
  void drawLegend();
  // A pairing's row on the page; the cells in the header role when
  // highlighted (or when one holds the player marked for a switch).
  void drawRow(int pairing, bool highlight = false);
  void drawPage();
  void placeCursor();
  // Moves the cursor to the mark of a column of the current row.
  void cursorToMark(int whichColumn);

  void moveUp();
  void moveDown();
  void pageUp();
  void pageDown();
  void handleSwitch();
  void handleForfeit(int a, int b);
  void handleAdjourn(int a, int b);
};

// The A key: the provisional scoring of an adjourned game.
void adjournPair(ResultsScreen& view, int a, int b);
// The U key: the "Previously-adjourned games." screen.
void updateAdjourned(Session& s);
// The final result of adjournment `entry`: `key` W, D or L pressed on the
// first (kColumnA) or the second player (kColumnB).
void settleAdjournment(Tournament& t, int entry, char key, int cursorColumn);

}  // namespace vk::results
