#include "roster/registration_form.h"

#include <string_view>

#include "model/player_text.h"
#include "roster/roster_list.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::roster {

namespace {

constexpr screen::Region kFormArea{20, 16, 60, 22};
constexpr screen::Region kFieldArea{32, 16, 60, 22};

constexpr const char* kLabels[] = {
    "      Name [                    ]",
    "    Rating [     ]",
    "   USCF ID [        ]",
    " Fees/Memo [                ]",
    " Club Name [                    ]",
    " Team Code [   ]",
    " Comp Flag [ ] (Y,N,C)",
};

std::string_view allowedChars(int field) {
  if (field == 2) return "1234567890- unr.";
  if (field == 7) return "cCyYnN";
  return {};
}

bool isPrintable(int c) { return c >= 32 && c <= 126; }

struct FieldEditor {
  Session& s;
  RegistrationForm& form;
  const FormHotKey& onHotKey;
  std::string& text;
  int width;
  int index = 1;  // 1-based cursor position in the text
  bool done = false;

  int row() const { return form.field; }

  void redraw(bool blankAfter) {
    s.con().gotoXY(1, row());
    s.con().write(text);
    if (blankAfter) s.con().write(' ');
  }

  bool mayType(int c) const {
    if (!isPrintable(c)) return false;
    if (index > int(text.size()) + 1 || index > width) return false;
    if (form.insertMode && int(text.size()) >= width) return false;
    std::string_view allowed = allowedChars(form.field);
    return allowed.empty() || allowed.find(char(c)) != std::string_view::npos;
  }

  void type(char c) {
    const std::size_t at = std::size_t(index - 1);
    if (form.insertMode) text.insert(at, 1, c);
    else if (at < text.size()) text[at] = c;
    else text += c;
    redraw(false);
    ++index;
  }

  void moveField(int step) {
    form.field = (form.field - 1 + step + 7) % 7 + 1;
    done = true;
  }

  void extendedKey(int code);
  void plainKey(int code);
  void run();
};

void FieldEditor::extendedKey(int code) {
  switch (code) {
    case key::Down: moveField(1); break;
    case key::Up: moveField(-1); break;
    case key::CtrlEnd: form.accepted = form.finished = done = true; break;
    case key::Left: --index; break;
    case key::Right:
      if (index <= int(text.size())) ++index;
      break;
    case key::Home: index = 1; break;
    case key::End: index = int(text.size()) + 1; break;
    case key::Ins: form.insertMode = !form.insertMode; break;
    case key::Del:
      if (index <= int(text.size())) {
        text.erase(std::size_t(index - 1), 1);
        redraw(true);
      }
      break;
    case key::PgUp:
    case key::PgDn: turnRosterPage(s, platform::extendedKey(code)); break;
    case key::CtrlF1:
    case key::CtrlF2:
      if (onHotKey(code)) done = true;
      break;
    default: break;
  }
}

void FieldEditor::plainKey(int code) {
  if (code == key::Esc) {
    form.accepted = false;
    form.finished = done = true;
  } else if (code == key::Backspace) {
    if (!text.empty() && index > 1) {
      text.erase(std::size_t(index - 2), 1);
      redraw(true);
      --index;
    }
  } else if (mayType(code)) {
    type(char(code));
  }
}

void FieldEditor::run() {
  auto& con = s.con();
  con.selectColourRole(screen::normal);
  redraw(false);
  while (!done) {
    const int limit = std::min<int>(int(text.size()) + 1, width);
    index = std::max(1, std::min(index, limit));
    con.gotoXY(index, row());
    platform::KeyPress k = con.readKey();
    if (!k.extended && k.code == key::Enter) k = platform::extendedKey(key::Down);
    if (k.extended) extendedKey(k.code);
    else plainKey(k.code);
  }
}

std::uint8_t compFlagStatus(std::string_view flag) {
  if (flag.empty()) return kPlaysComputers;
  if (flag[0] == 'C' || flag[0] == 'c') return kIsComputer;
  if (flag[0] == 'N' || flag[0] == 'n') return kRefusesComputers;
  return kPlaysComputers;
}

}  // namespace

void drawRegistrationForm(Session& s) {
  auto& con = s.con();
  con.setRegion(screen::regions::fullScreen);
  con.selectColourRole(screen::highlighted);
  screen::drawFrame(con, 19, 15, 61, 23, screen::FrameStyle::Double);
  screen::showPrompt(con, screen::centreText("Press CNTL-END to register this player."));
  con.setRegion(kFormArea);
  con.clearScreen();
  for (int i = 0; i < 7; ++i) con.writeAt(1, i + 1, kLabels[i]);
  con.setRegion(kFieldArea);
  con.selectColourRole(screen::normal);
}

void runRegistrationForm(Session& s, RegistrationForm& form, const FormHotKey& onHotKey) {
  form = RegistrationForm{};
  while (!form.finished && !s.t().allocationFailed) {
    const auto slot = std::size_t(form.field - 1);
    FieldEditor editor{s, form, onHotKey, form.buffers[slot], formFieldWidths[slot]};
    editor.run();
  }
  s.con().selectColourRole(screen::normal);
}

RatingCheck fillRecordFromForm(const RegistrationForm& form, PlayerRecord& p) {
  const auto& b = form.buffers;
  long typed = 0;
  if (!screen::parseWholeNumber(b[1], typed)) typed = 0;
  const long magnitude = typed < 0 ? -typed : typed;
  if (magnitude > 4000) return RatingCheck::Invalid;
  p.name = b[0];
  p.rating = std::int16_t(magnitude);
  p.status = std::uint8_t((typed < 0 ? 10 : 0) + compFlagStatus(b[6]));
  p.memberId = padMemberId(b[2]);
  p.memo = b[3];
  p.club = b[4];
  p.teamCode = normaliseTeamCode(b[5]);
  return RatingCheck::Valid;
}

}  // namespace vk::roster
