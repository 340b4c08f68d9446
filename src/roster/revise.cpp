#include "roster/revise_form.h"
#include "roster/roster_entries.h"
#include "roster/roster_list.h"
#include "roster/roster_screen.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::roster {

namespace {

// The rank picked, or 0 with the MessageLine set.
int pickPlayer(Session& s) {
  auto& con = s.con();
  showRosterForPicking(s);
  screen::openPromptBox(con, " Enter rank of player to revise (ESC = cancel): ");
  con.clearToEndOfLine();
  std::string text;
  const bool entered = readRankEntry(s, text, "1234567890 ");
  con.setRegion(screen::regions::fullScreen);
  long rank = 0;
  if (!entered) {
    s.messageLine = "Cancelled.";
  } else if (!screen::parseWholeNumber(text, rank)) {
    s.messageLine = "Error in numeric format.";
  } else if (rank < 1 || rank > s.t().playerCount) {
    s.messageLine = "Invalid pick.";
  } else {
    return int(rank);
  }
  return 0;
}

}  // namespace

void revisePlayerData(Session& s) {
  const int rank = pickPlayer(s);
  if (rank == 0) return;
  ReviseBuffers buffers = fillReviseBuffers(s.t().at(rank));
  const bool accepted = runReviseForm(s, rank, buffers);
  if (accepted) {
    storeReviseBuffers(s.t(), rank, buffers, s.opt().autoResort);
    s.messageLine = "Revisions accepted.";
  } else {
    s.messageLine = "Revisions cancelled.";
  }
  s.con().setRegion(screen::regions::fullScreen);
  s.con().selectColourRole(screen::normal);
  s.con().clearScreen();
}

}  // namespace vk::roster
