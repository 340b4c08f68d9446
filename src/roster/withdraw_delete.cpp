#include <string>

#include "model/ranks.h"
#include "roster/roster_entries.h"
#include "roster/roster_list.h"
#include "roster/roster_screen.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::roster {

namespace {

bool inCurrentPairings(const Tournament& t, int rank) {
  for (int i = 1; i <= std::min<int>(t.pairingCount, kMaxPairings); ++i) {
    const Pairing& p = t.roundPairings[std::size_t(i)];
    if (p.white == rank || p.black == rank) return true;
  }
  return false;
}

// A late entrant of the current round has no line in its pairings and
// carries the marks lateEntryChoice wrote: every earlier round missed
// (opponent rating -1, which nothing else writes) and the current round
// missed or given the late bye. Withdrawal does not clear these marks, and
// he still counts in lateEntryCount then.
bool isLateEntrantOfCurrentRound(const Tournament& t, int rank) {
  if (t.roundsPaired < 1 || t.lateEntryCount < 1) return false;
  const PlayerRecord& p = t.at(rank);
  if (!p.hadBye || t.inByeList(rank) || inCurrentPairings(t, rank)) return false;
  const int last = std::min<int>(t.roundsPaired, kMaxRounds);
  for (int r = 1; r < last; ++r)
    if (p.round(r).opponent != 0 || p.round(r).opponentRating != -1) return false;
  const RoundEntry& e = p.round(last);
  const bool lateBye = e.opponentRating == 0 && (e.resultCode == 'B' || e.resultCode == 'H');
  return e.opponent == 0 && (e.opponentRating == -1 || lateBye);
}

// The bye of the current round goes with its holder: his line leaves the
// pairings, his entry leaves the bye list, and the counts follow, so the
// round can still complete.
void removeCurrentBye(Tournament& t, int rank) {
  for (int i = 1; i <= std::min<int>(t.pairingCount, kMaxPairings); ++i) {
    const Pairing& p = t.roundPairings[std::size_t(i)];
    if (p.white != rank || p.black != kByeMarker) continue;
    for (int j = i; j < kMaxPairings; ++j) t.roundPairings[std::size_t(j)] = t.roundPairings[std::size_t(j + 1)];
    t.roundPairings[kMaxPairings] = Pairing{};
    --t.pairingCount;
    if (t.nextPairingLine > i) --t.nextPairingLine;
    break;
  }
  for (int i = 1; i <= kMaxByes; ++i) {
    if (t.byeList[std::size_t(i)] != rank) continue;
    for (int j = i; j < kMaxByes; ++j) t.byeList[std::size_t(j)] = t.byeList[std::size_t(j + 1)];
    t.byeList[kMaxByes] = 0;
    if (t.byeListNext > 1) --t.byeListNext;
    if (t.byeCount > 0) --t.byeCount;
    break;
  }
}

bool hasMetAnOpponent(const Tournament& t, int rank) {
  for (int r = 1; r <= std::min<int>(t.roundsPaired, kMaxRounds); ++r)
    if (t.at(rank).round(r).opponent > 0) return true;
  return false;
}

bool validPick(const Tournament& t, char action, int rank) {
  if (rank < 1 || rank > t.playerCount) return false;
  if (action == 'W') return !t.at(rank).withdrawn;
  if (action == 'R') return t.at(rank).withdrawn;
  return !hasMetAnOpponent(t, rank);
}

void withdraw(Tournament& t, int rank) {
  PlayerRecord& p = t.at(rank);
  p.withdrawn = true;
  ++t.withdrawnCount;
  for (int r = t.roundsPaired + 1; r <= kMaxRounds; ++r) {
    p.round(r).resultCode = 'U';
    p.cumulative[std::size_t(r)] = p.score;
  }
}

void reenter(Tournament& t, int rank) {
  ++t.reenteredSincePairing;
  t.at(rank).withdrawn = false;
}

void deletePlayer(Session& s, int rank) {
  Tournament& t = s.t();
  if (t.at(rank).withdrawn) --t.withdrawnCount;
  if (isLateEntrantOfCurrentRound(t, rank)) --t.lateEntryCount;
  removeCurrentBye(t, rank);
  removePlayer(t, rank);
  s.rosterPage = 1;
  showRosterPage(s);
}

const char* confirmText(char action) {
  if (action == 'D') return "  Caution!:  DELETE ";
  if (action == 'W') return "  Confirm:  Withdraw ";
  return "  Confirm:  Reenter ";
}

char askAction(Session& s) {
  auto& con = s.con();
  con.setRegion(screen::regions::promptLine);
  con.selectColourRole(screen::highlighted);
  con.clearScreen();
  con.write("   W - Withdraw   D - Delete   R - Reenter   ESC - Exit");
  con.setRegion(screen::regions::fullScreen);
  screen::showPrompt(con, screen::centreText("Pick one. [W]"));
  con.selectColourRole(screen::normal);
  const char action = screen::readMenuKey(con, "WDR", 'W');
  screen::clearPrompt(con);
  return action;
}

// 0 when the visit ends at the rank prompt.
int askRank(Session& s) {
  screen::writePromptLine(s.con(), " Enter rank of player: ");
  s.con().clearToEndOfLine();
  std::string text;
  if (!readRankEntry(s, text, screen::digitChars)) return 0;
  long rank = 0;
  if (!screen::parseWholeNumber(text, rank) || rank < 0 || rank > 32767) return 0;
  return int(rank);
}

}  // namespace

void withdrawDeleteReenter(Session& s) {
  Tournament& t = s.t();
  if (t.playerCount == 0) {
    s.messageLine = "No players registered.";
    return;
  }
  auto& con = s.con();
  showRosterForPicking(s);
  screen::drawPromptBox(con);
  int changes = 0;
  for (;;) {
    const char action = askAction(s);
    if (action == key::Esc) break;
    const int rank = askRank(s);
    if (rank == 0) break;
    if (!validPick(t, action, rank)) {
      screen::writePromptLine(s.con(), "             Invalid pick.  Press any key.");
      screen::pauseForKey(con);
      continue;
    }
    screen::writePromptLine(s.con(), std::string(confirmText(action)) + t.at(rank).name.str() + "? [y]");
    if (screen::askYesNoDefault(con, true) != screen::Answer::Yes) break;
    t.dataSaved = false;
    ++changes;
    if (action == 'W') {
      s.messageLine = kBlankMessage;
      withdraw(t, rank);
    } else if (action == 'R') {
      reenter(t, rank);
    } else {
      deletePlayer(s, rank);
    }
  }
  s.messageLine = std::to_string(changes) + " change(s).";
  con.setRegion(screen::regions::fullScreen);
}

}  // namespace vk::roster
