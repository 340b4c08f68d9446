#include "screen/line_editor.h"

#include <cctype>

#include "platform/keys.h"

namespace vk::screen {

namespace {

bool isPrintable(int c) { return c >= 32 && c <= 126; }

struct Editor {
  Console& con;
  std::string& value;
  const EditOptions& opt;
  bool insertMode = false;
  int startColumn = 1;
  int cursorColumn = 1;

  bool accepts(int c) const {
    if (!isPrintable(c)) return false;
    if (opt.refusedChars.find(char(c)) != std::string_view::npos) return false;
    if (cursorColumn - startColumn >= opt.maxLength) return false;
    if (insertMode && int(value.size()) >= opt.maxLength) return false;
    if (!opt.allowedChars.empty() && opt.allowedChars.find(char(c)) == std::string_view::npos) return false;
    return true;
  }

  int cursorIndex() const { return cursorColumn - startColumn + 1; }

  void redraw() {
    con.gotoXY(startColumn, con.cursorY());
    con.write(value);
    con.clearToEndOfLine();
  }

  void clamp() {
    int maxColumn = startColumn + int(value.size());
    if (cursorColumn < startColumn) cursorColumn = startColumn;
    if (cursorColumn > maxColumn) cursorColumn = maxColumn;
    con.gotoXY(cursorColumn, con.cursorY());
  }

  void type(char c) {
    std::size_t at = std::size_t(cursorIndex() - 1);
    if (insertMode) value.insert(at, 1, c);
    else if (at < value.size()) value[at] = c;
    else value += c;
    ++cursorColumn;
    redraw();
  }
};

}  // namespace

bool editLine(Console& con, std::string& value, const EditOptions& opt) {
  if (value.size() == 1 && (value[0] == key::Esc || value[0] == key::Enter)) {
    value.clear();
    return true;
  }
  Editor ed{con, value, opt};
  con.showCursor();
  con.write(value);
  int row = con.cursorY();
  ed.startColumn = con.cursorX() - int(value.size());
  if (ed.startColumn < 1) ed.startColumn = 1;
  ed.cursorColumn = ed.startColumn + int(value.size());

  // The first key: with replaceOnType a printable key starts a new value.
  KeyPress k = con.readKey();
  if (!k.extended) {
    int c = k.code;
    if (c == key::Esc) return true;
    if (c == key::Enter) return false;
    if (isPrintable(c)) {
      if (opt.replaceOnType) {
        std::string old = value;
        value.clear();
        ed.cursorColumn = ed.startColumn;
        if (ed.accepts(c)) {
          con.gotoXY(ed.startColumn, row);
          con.clearToEndOfLine();
          value = std::string(1, char(c));
          con.write(value);
          ed.cursorColumn = ed.startColumn + 1;
        } else {
          value = old;
          ed.cursorColumn = ed.startColumn + int(value.size());
        }
      } else if (ed.accepts(c)) {
        ed.type(char(c));
      }
    } else if (c == key::Backspace && !value.empty()) {
      value.pop_back();
      --ed.cursorColumn;
      ed.redraw();
    }
  } else {
    if (k.code == key::Left) --ed.cursorColumn;
    else if (k.code == key::Home) ed.cursorColumn = ed.startColumn;
    else if (k.code == key::Ins) ed.insertMode = !ed.insertMode;
  }

  for (;;) {
    ed.clamp();
    KeyPress kk = con.readKey();
    if (!kk.extended) {
      int c = kk.code;
      if (c == key::Esc) return true;
      if (c == key::Enter) break;
      if (c == key::Backspace) {
        if (!value.empty() && ed.cursorIndex() > 1) {
          value.erase(std::size_t(ed.cursorIndex() - 2), 1);
          --ed.cursorColumn;
          ed.redraw();
        }
        continue;
      }
      if (isPrintable(c) && ed.accepts(c)) ed.type(char(c));
      continue;  // Tab, line feed and other controls do nothing
    }
    switch (kk.code) {
      case key::Left: --ed.cursorColumn; break;
      case key::Right:
        if (ed.cursorIndex() <= int(value.size())) ++ed.cursorColumn;
        break;
      case key::Home: ed.cursorColumn = ed.startColumn; break;
      case key::End: ed.cursorColumn = ed.startColumn + int(value.size()); break;
      case key::Ins: ed.insertMode = !ed.insertMode; break;
      case key::Del:
        if (ed.cursorIndex() <= int(value.size())) {
          value.erase(std::size_t(ed.cursorIndex() - 1), 1);
          ed.redraw();
        }
        break;
      default: break;
    }
  }
  if (int(value.size()) > opt.maxLength) value.resize(std::size_t(opt.maxLength));
  return false;
}

bool editLineFromKey(Console& con, std::string& value, KeyPress first, const EditOptions& options) {
  value = first.extended ? std::string() : std::string(1, char(first.code));
  if (first.extended) value.clear();
  return editLine(con, value, options);
}


}  // namespace vk::screen
