#include "roster/roster_list.h"

#include "model/ranks.h"

#include <string>

#include "screen/dialogs.h"

namespace vk::roster {

namespace {
constexpr int kPerPage = 33;
constexpr int kPerColumn = 11;
constexpr int kColumns[] = {1, 27, 52};
}  // namespace

void showRosterPage(Session& s) {
  auto& con = s.con();
  const Tournament& t = s.t();
  con.setRegion(screen::regions::pickListArea);
  con.selectColourRole(screen::header);
  con.clearScreen();
  const int count = t.playerCount;
  if (s.rosterPage < 1) s.rosterPage = 1;
  if (count > 0 && (s.rosterPage - 1) * kPerPage >= count) --s.rosterPage;
  const auto byName = alphabeticalOrder(t);
  for (int k = 1; k <= kPerPage; ++k) {
    const int p = (s.rosterPage - 1) * kPerPage + k;
    if (p > count) break;
    const int rank = byName[std::size_t(p)];
    const int column = kColumns[(k - 1) / kPerColumn];
    const int row = (k - 1) % kPerColumn + 1;
    con.writeAt(column, row, screen::padLeft(std::to_string(rank), 3) + " " + t.at(rank).name.str());
  }
  con.selectColourRole(screen::normal);
}

void showRosterTitle(Session& s) {
  auto& con = s.con();
  con.setRegion(screen::regions::fullScreen);
  con.selectColourRole(screen::header);
  con.writeAt(21, 3, "   Player Roster  --  PgUp/PgDown   ");
  con.selectColourRole(screen::normal);
}

void showRosterForPicking(Session& s) {
  auto& con = s.con();
  con.setRegion(screen::regions::pickListArea);
  con.clearScreen();
  showRosterTitle(s);
  s.rosterPage = 1;
  showRosterPage(s);
  con.setRegion(screen::regions::fullScreen);
}

bool turnRosterPage(Session& s, const platform::KeyPress& k) {
  if (!k.extended || (k.code != key::PgUp && k.code != key::PgDn)) return false;
  const screen::Region previous = s.con().region();
  const int x = s.con().cursorX(), y = s.con().cursorY();
  const auto attr = s.con().attribute();
  s.rosterPage += k.code == key::PgDn ? 1 : -1;
  showRosterPage(s);
  s.con().setRegion(previous);
  s.con().gotoXY(x, y);
  s.con().setAttribute(attr);
  return true;
}

bool isDuplicateName(const Tournament& t, std::string_view name) {
  for (int p = 1; p <= t.playerCount; ++p)
    if (t.at(p).name.view() == name) return true;
  return false;
}

int insertByRating(Tournament& t) {
  const int newRank = t.playerCount + 1;
  const int rating = t.at(newRank).rating;
  int place = newRank;
  for (int p = 1; p <= t.playerCount; ++p)
    if (t.at(p).rating < rating) {
      place = p;
      break;
    }
  if (place < newRank) {
    // Only the records shift here; the caller renumbers the stored ranks
    // with renumberForInsert, which also visits the newcomer's slot.
    PlayerRecord moving = t.at(newRank);
    for (int p = newRank; p > place; --p) t.at(p) = t.at(p - 1);
    t.at(place) = moving;
  }
  t.newPlayerRank = std::int16_t(place);
  return place;
}

// A new player's record at count + 1 takes its place: in rating order with
// every stored rank renumbered while autoResort is on, otherwise last.
void placeNewPlayer(Session& s) {
  Tournament& t = s.t();
  if (s.opt().autoResort) {
    insertByRating(t);
    renumberForInsert(t, t.newPlayerRank);
  } else {
    t.newPlayerRank = std::int16_t(t.playerCount + 1);
  }
}

}  // namespace vk::roster
