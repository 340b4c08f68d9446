#include "roster/revise_form.h"

#include <string>

#include "screen/dialogs.h"

namespace vk::roster {

namespace {

constexpr int kFirstRow = 7;  // screen row of field 1
constexpr int kValueColumn = 28;
constexpr int kHeadingField = 8;

const char* const kLabels[] = {"",
                               "Player name   ",
                               "Player rating ",
                               "USCF I.D.     ",
                               "Fees/Memo     ",
                               "Club name     ",
                               "Team code     ",
                               "Comp flag     ",
                               "              ",
                               "Opponents     ",
                               "Colors        ",
                               "Result        ",
                               "Forfeited     "};
const int kWidths[] = {0, 20, 5, 8, 16, 20, 3, 1, 0, 3, 1, 1, 1};
const char* const kAllowed[] = {"",       "", "1234567890- unr.", "",      "",         "",    "",
                                "cCyYnN", "", "1234567890- ",     "BbWw-", "WwDdLl&$", "YyNn"};
const std::string kHelp[] = {
    "",
    "Maximum name length is 20.",
    "Enter a negative number for estimated ratings.",
    "Maximum length is 8.",
    "Maximum length is 16.",
    "Maximum length is 20.",
    "Enter a code of up to 3 digits or letters.",
    "C=Computer, Y=Will play computers, N=Will not play computers.",
    "  ",
    "Enter opponent rank, or \"-\" in case of a bye.",
    "W = White     B = Black     \"-\" = Bye.",
    std::string("L = 0   D = ") + kHalfSign + "   W = 1    Blitz: Ctl-D = 1" + kHalfSign + " (&)   Ctl-W = 2 ($)",
    "Press \"Y\" if result was forfeit, \"N\" if not.",
};

bool isGrid(int field) { return field >= 9; }
bool isOneChar(int field) { return kWidths[field] == 1; }
bool isPrintable(int c) { return c >= 32 && c <= 126; }

struct ReviseForm {
  Session& s;
  int rank;
  ReviseBuffers& b;
  int field = 1;
  int round = 1;
  int firstShown = 1;
  bool insertMode = false;
  bool accepted = false;
  bool finished = false;

  std::string& text() { return textOf(field, round); }
  std::string& textOf(int f, int r) {
    const auto i = std::size_t(r);
    switch (f) {
      case 9: return b.opponent[i];
      case 10: return b.colour[i];
      case 11: return b.result[i];
      case 12: return b.forfeit[i];
      default: return b.fields[std::size_t(f)];
    }
  }
  bool cellShown(int f, int r) const {
    const Tournament& t = s.t();
    return f <= 10 ? r <= t.roundsPaired : r <= t.roundsCompleted;
  }
  int cellColumn(int r) const { return kValueColumn + (r - firstShown) * 5; }
  int startColumn() const {
    if (!isGrid(field)) return kValueColumn;
    return cellColumn(round) + (field == 9 ? 0 : 2);
  }
  int row(int f) const { return kFirstRow + f - 1; }

  void drawFrameAndLabels();
  void drawModeLine();
  void drawField(int f, ColourRole role);
  void drawCell(int f, int r, ColourRole role);
  void drawGrid();
  void showCurrent(ColourRole role);
  void step(const platform::KeyPress& k);
  void moveRound(int delta);
  bool edit(platform::KeyPress first, platform::KeyPress& ending);
  void run();
};

void ReviseForm::drawFrameAndLabels() {
  auto& con = s.con();
  con.setRegion(screen::regions::fullScreen);
  con.clearScreen();
  con.selectColourRole(screen::header);
  con.gotoXY(1, 1);
  con.clearToEndOfLine();
  con.writeAt(2, 1, "  Tab=Next field    Shift-Tab=Previous field    ESC=Cancel");
  con.write("   Cntl-End=Done");
  con.selectColourRole(screen::normal);
  con.writeAt(20, 2, "Pair number: " + std::to_string(rank));
  drawModeLine();
  con.selectColourRole(screen::highlighted);
  screen::drawFrame(con, 10, 6, 64, 19, screen::FrameStyle::Double);
  con.writeAt(26, 6, std::string(1, char(209)));
  con.writeAt(26, 19, std::string(1, char(207)));
  for (int f = 1; f <= 12; ++f) {
    con.selectColourRole(screen::highlighted);
    con.writeAt(12, row(f), std::string(kLabels[f]) + char(179) + " ");
  }
  for (int f = 1; f <= 7; ++f) drawField(f, screen::normal);
  drawGrid();
}

void ReviseForm::drawModeLine() {
  s.con().selectColourRole(screen::normal);
  s.con().writeAt(4, 2, insertMode ? "Insert   " : "Overwrite");
}

void ReviseForm::drawField(int f, ColourRole role) {
  s.con().selectColourRole(role);
  s.con().writeAt(kValueColumn, row(f), screen::padRight(textOf(f, 1), std::size_t(kWidths[f])));
  s.con().selectColourRole(screen::normal);
}

void ReviseForm::drawCell(int f, int r, ColourRole role) {
  // A cell of the other half of the grid has no place on the screen.
  if (r < firstShown || r >= firstShown + 7) return;
  auto& con = s.con();
  con.selectColourRole(screen::normal);
  std::string cell = "     ";
  if (cellShown(f, r)) {
    const std::string& v = textOf(f, r);
    cell = f == 9 ? screen::padRight(v, 3) + "  " : "  " + screen::padRight(v, 1) + "  ";
  }
  const int column = cellColumn(r);
  con.writeAt(column, row(f), cell);
  if (role != screen::normal && cellShown(f, r)) {
    con.selectColourRole(role);
    con.writeAt(column + (f == 9 ? 0 : 2), row(f), f == 9 ? cell.substr(0, 3) : cell.substr(2, 1));
  }
  con.selectColourRole(screen::normal);
}

void ReviseForm::drawGrid() {
  s.con().selectColourRole(screen::normal);
  s.con().writeAt(kValueColumn, row(kHeadingField),
                  firstShown == 1 ? "rd1  rd2  rd3  rd4  rd5  rd6  rd7 " : "rd8  rd9  rd10 rd11 rd12 rd13 rd14");
  for (int f = 9; f <= 12; ++f)
    for (int r = firstShown; r < firstShown + 7; ++r) drawCell(f, r, screen::normal);
}

void ReviseForm::showCurrent(ColourRole role) {
  if (isGrid(field)) drawCell(field, round, role);
  else drawField(field, role);
}

void ReviseForm::moveRound(int delta) {
  if (!isGrid(field)) return;
  const int target = round + delta;
  if (delta > 0 && round >= s.t().roundsPaired) return;
  if (target < 1 || target > kMaxRounds) return;
  round = target;
  const int first = round <= 7 ? 1 : 8;
  if (first != firstShown) {
    firstShown = first;
    drawGrid();
  }
}

void ReviseForm::step(const platform::KeyPress& k) {
  const int previous = field;
  if (!k.extended && k.code == key::Esc) {
    finished = true;
  } else if (k.extended && k.code == key::CtrlEnd) {
    finished = accepted = true;
  } else if ((k.extended && k.code == key::Down) || (!k.extended && k.code == key::Enter)) {
    field = field == 12 ? 1 : field == 7 ? 9 : field + 1;
  } else if (k.extended && k.code == key::Up) {
    field = field == 1 ? 12 : field == 9 ? 7 : field - 1;
  } else if ((!k.extended && k.code == key::Tab) || (k.extended && k.code == key::Right)) {
    moveRound(1);
  } else if (k.extended && (k.code == key::ShiftTab || k.code == key::Left)) {
    moveRound(-1);
  }
  if (field != previous && insertMode) {
    insertMode = false;
    drawModeLine();
  }
}

// Types, deletes and moves inside one field or cell. Returns false when
// the edit ended the form; `ending` is the key the loop then acts on.
bool ReviseForm::edit(platform::KeyPress first, platform::KeyPress& ending) {
  auto& con = s.con();
  std::string& value = text();
  const int width = kWidths[field];
  const bool single = isOneChar(field);
  const std::string_view allowed = kAllowed[field];
  int index = 1;
  auto typed = [](const platform::KeyPress& k) {
    if (k.extended) return -1;
    if (k.code == key::CtrlD) return int('&');
    if (k.code == key::CtrlW) return int('$');
    return k.code;
  };
  auto isAllowed = [&](int c) {
    return isPrintable(c) && (allowed.empty() || allowed.find(char(c)) != std::string_view::npos);
  };
  auto mayType = [&](int c) {
    if (!isAllowed(c) || index > int(value.size()) + 1 || index > width) return false;
    return !(insertMode && int(value.size()) >= width);
  };
  auto redraw = [&] {
    con.selectColourRole(screen::highlighted);
    con.writeAt(startColumn(), row(field), screen::padRight(value, std::size_t(width)));
    con.selectColourRole(screen::normal);
  };
  auto toggleInsert = [&] {
    if (single) return;
    insertMode = !insertMode;
    drawModeLine();
  };
  redraw();
  const int c0 = typed(first);
  // The first key always replaces the first character, insert mode or not.
  if (c0 >= 0 && isAllowed(c0)) {
    if (value.empty()) value += char(c0);
    else value[0] = char(c0);
    if (!single) index = 2;
  } else if (first.extended) {
    if (first.code == key::Del && !value.empty()) value.erase(0, 1);
    else if (first.code == key::Ins) toggleInsert();
    else if (first.code == key::End && !isGrid(field)) index = std::min<int>(int(value.size()) + 1, width);
    else if (first.code == key::Right) index = 2;
  }
  for (;;) {
    redraw();
    index = std::max(1, std::min<int>(index, std::min<int>(int(value.size()) + 1, width)));
    con.gotoXY(startColumn() + index - 1, row(field));
    const platform::KeyPress k = con.readKey();
    const int c = typed(k);
    if (!k.extended && (c == key::Tab || c == key::Enter || c == key::Esc)) {
      ending = k;
      break;
    }
    if (k.extended && (k.code == key::ShiftTab || k.code == key::Up || k.code == key::Down || k.code == key::CtrlEnd)) {
      ending = k;
      break;
    }
    if (c == key::Backspace) {
      if (!single && index > 1 && !value.empty()) value.erase(std::size_t(--index - 1), 1);
    } else if (c >= 0) {
      if (!mayType(c)) continue;
      if (insertMode) value.insert(std::size_t(index - 1), 1, char(c));
      else if (index <= int(value.size())) value[std::size_t(index - 1)] = char(c);
      else value += char(c);
      if (!single) ++index;
    } else if (k.code == key::Left) {
      if (index == 1 || single) {
        ending = platform::extendedKey(key::ShiftTab);
        break;
      }
      --index;
    } else if (k.code == key::Right) {
      if (index == width || single) {
        ending = platform::plainKey(key::Tab);
        break;
      }
      if (index <= int(value.size())) ++index;
    } else if (k.code == key::Home) {
      index = 1;
    } else if (k.code == key::End) {
      index = int(value.size()) + 1;
    } else if (k.code == key::Ins) {
      toggleInsert();
    } else if (k.code == key::Del && !single && index <= int(value.size())) {
      value.erase(std::size_t(index - 1), 1);
    }
  }
  if (int(value.size()) > width) value.resize(std::size_t(width));
  return true;
}

bool startsEdit(const platform::KeyPress& k, bool oneChar) {
  if (!k.extended)
    return k.code == key::Backspace || k.code == key::CtrlD || k.code == key::CtrlW || isPrintable(k.code);
  switch (k.code) {
    case key::Home:
    case key::End:
    case key::Ins:
    case key::Del: return true;
    case key::Right: return !oneChar;
    default: return false;
  }
}

void ReviseForm::run() {
  auto& con = s.con();
  drawFrameAndLabels();
  int shownField = field, shownRound = round;
  while (!finished) {
    if (shownField != field || shownRound != round) {
      if (isGrid(shownField)) drawCell(shownField, shownRound, screen::normal);
      else drawField(shownField, screen::normal);
    }
    shownField = field;
    shownRound = round;
    showCurrent(screen::header);
    con.setRegion(screen::regions::fullScreen);
    con.selectColourRole(screen::header);
    screen::showPrompt(con, screen::centreText(kHelp[field]));
    con.selectColourRole(screen::normal);
    con.gotoXY(startColumn(), row(field));
    platform::KeyPress k = con.readKey();
    if (startsEdit(k, isOneChar(field))) {
      s.t().dataSaved = false;
      edit(k, k);
    }
    step(k);
  }
}

}  // namespace

bool runReviseForm(Session& s, int rank, ReviseBuffers& b) {
  ReviseForm form{s, rank, b};
  form.run();
  return form.accepted;
}

}  // namespace vk::roster
