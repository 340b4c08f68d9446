#include "screen/field_editor.h"

#include <algorithm>

#include "platform/keys.h"

namespace vk::screen {

namespace {

// Code page 437 draws a glyph for every code from 128 up (letters with
// diacritics, the one-half sign, ...); 127 is DEL and never typed.
bool isPrintable(int c, bool asciiOnly) { return (c >= 32 && c <= 126) || (!asciiOnly && c >= 128 && c <= 255); }

bool contains(std::string_view set, char c) { return set.find(c) != std::string_view::npos; }

}  // namespace

FieldEditor::FieldEditor(std::string text, FieldOptions options, bool insertMode)
    : text_(std::move(text)), options_(std::move(options)), insertMode_(insertMode) {
  if (options_.cursorAtEnd) cursor_ = int(text_.size());
  clampCursor();
}

FieldOutcome FieldEditor::handle(KeyPress k) {
  const bool first = fresh_;
  fresh_ = false;
  vacated_ = 0;
  FieldEvent event = FieldEvent::Unchanged;
  if (leaves(k)) event = FieldEvent::Left;
  else if (k.extended) event = extendedKey(k.code, first);
  else if (k.code == key::Esc) event = FieldEvent::Cancelled;
  else if (k.code == key::Enter) event = FieldEvent::Accepted;
  else if (k.code == key::Backspace) event = backspace();
  else if (isPrintable(k.code, options_.asciiOnly)) event = type(char(k.code), first);
  // Tab, line feed and the other controls do nothing.
  clampCursor();
  return {event, k};
}

void FieldEditor::cutToMaxLength() {
  if (int(text_.size()) > options_.maxLength) text_.resize(std::size_t(std::max(0, options_.maxLength)));
  clampCursor();
}

bool FieldEditor::leaves(KeyPress k) const {
  const auto& keys = options_.leavingKeys;
  return std::find(keys.begin(), keys.end(), k) != keys.end();
}

bool FieldEditor::works(KeyUse use, bool first) const {
  switch (use) {
    case KeyUse::Always: return true;
    case KeyUse::FirstKeyOnly: return first;
    case KeyUse::AfterFirstKey: return !first;
    case KeyUse::Never: return false;
  }
  return false;
}

bool FieldEditor::mayType(char c, bool overwrite) const {
  if (contains(options_.refusedChars, c)) return false;
  if (cursor_ >= options_.maxLength) return false;
  if (!overwrite && int(text_.size()) >= options_.maxLength) return false;
  return options_.allowedChars.empty() || contains(options_.allowedChars, c);
}

FieldEvent FieldEditor::type(char c, bool first) {
  if (first && options_.replaceOnType) {
    // Judged as if typed into an empty field; a refused key keeps the text.
    std::string kept;
    kept.swap(text_);
    const int keptCursor = cursor_;
    cursor_ = 0;
    if (typeChar(c, !insertMode_) == FieldEvent::Changed) return FieldEvent::Changed;
    text_.swap(kept);
    cursor_ = keptCursor;
    return FieldEvent::Unchanged;
  }
  return typeChar(c, !insertMode_ || (first && options_.firstKeyOverwrites));
}

FieldEvent FieldEditor::typeChar(char c, bool overwrite) {
  if (!mayType(c, overwrite)) return FieldEvent::Unchanged;
  const auto at = std::size_t(cursor_);
  if (!overwrite) text_.insert(at, 1, c);
  else if (at < text_.size()) text_[at] = c;
  else text_ += c;
  ++cursor_;
  return FieldEvent::Changed;
}

FieldEvent FieldEditor::backspace() {
  if (cursor_ == 0 || text_.empty()) return FieldEvent::Unchanged;
  text_.erase(std::size_t(--cursor_), 1);
  vacated_ = 1;
  return FieldEvent::Changed;
}

FieldEvent FieldEditor::extendedKey(int code, bool first) {
  const int size = int(text_.size());
  switch (code) {
    case key::Left:
      if (options_.arrowsLeaveAtEdges && cursor_ == 0) return FieldEvent::Left;
      --cursor_;
      break;
    case key::Right:
      if (options_.arrowsLeaveAtEdges && cursor_ == options_.maxLength - 1) return FieldEvent::Left;
      if (cursor_ < size) ++cursor_;
      break;
    case key::Home: cursor_ = 0; break;
    case key::End:
      if (works(options_.end, first)) cursor_ = size;
      break;
    case key::Ins:
      if (works(options_.ins, first)) insertMode_ = !insertMode_;
      break;
    case key::Del:
      if (!works(options_.del, first) || cursor_ >= size) break;
      text_.erase(std::size_t(cursor_), 1);
      vacated_ = 1;
      return FieldEvent::Changed;
    default: break;
  }
  return FieldEvent::Unchanged;
}

void FieldEditor::clampCursor() {
  int last = int(text_.size());
  if (options_.cursorStopsOnLastCell) last = std::min(last, options_.maxLength - 1);
  cursor_ = std::max(0, std::min(cursor_, last));
}

FormMove formMove(KeyPress k) {
  if (!k.extended) return k.code == key::Tab || k.code == key::Enter ? FormMove::Next : FormMove::None;
  if (k.code == key::Down) return FormMove::Next;
  if (k.code == key::Up || k.code == key::ShiftTab) return FormMove::Previous;
  return FormMove::None;
}

std::vector<KeyPress> formMoveKeys() {
  return {platform::plainKey(key::Tab), platform::plainKey(key::Enter), platform::extendedKey(key::Down),
          platform::extendedKey(key::ShiftTab), platform::extendedKey(key::Up)};
}

void drawField(Console& con, const FieldEditor& ed, int column, int row) {
  const FieldOptions& o = ed.options();
  const std::string& text = ed.text();
  if (o.look.role) con.selectColourRole(*o.look.role);
  con.gotoXY(column, row);
  con.write(text);
  switch (o.look.fill) {
    case FieldFill::ToLineEnd: con.clearToEndOfLine(); break;
    case FieldFill::ToWidth:
      if (int(text.size()) < o.maxLength) con.write(std::string(std::size_t(o.maxLength) - text.size(), ' '));
      break;
    case FieldFill::Vacated:
      if (ed.vacated() > 0) con.write(std::string(std::size_t(ed.vacated()), ' '));
      break;
  }
  if (o.look.role) con.selectColourRole(normal);
  // A text wider than the region wraps; the cursor follows it.
  placeFieldCursor(con, ed, column, con.cursorY());
}

void placeFieldCursor(Console& con, const FieldEditor& ed, int column, int row) {
  con.gotoXY(column + ed.cursor(), row);
  // Whatever screen came before may have hidden it; a field is edited in sight.
  con.showCursor();
}

}  // namespace vk::screen
