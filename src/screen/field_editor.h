#pragma once
// One editable field: its text, cursor and insert mode, and the rules it
// edits by. The line editor and the forms configure it; it knows nothing of
// what the text means.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/console.h"

namespace vk::screen {

// When an editing key works: some forms let a key act only as the first key
// of an edit, or never as the first one.
enum class KeyUse : std::uint8_t { Always, FirstKeyOnly, AfterFirstKey, Never };

// How a redraw covers what the text no longer fills.
enum class FieldFill : std::uint8_t {
  ToLineEnd,  // the rest of the region's line is cleared
  ToWidth,    // the text is padded with blanks to maxLength
  Vacated,    // blanks over only the cells the last key emptied
};

struct FieldLook {
  FieldFill fill = FieldFill::ToLineEnd;
  std::optional<ColourRole> role;  // none: the current colours; a role: drawn in it, normal selected afterwards
};

struct FieldOptions {
  int maxLength = 80;
  std::string_view allowedChars = {};  // empty: every printable character
  std::string_view refusedChars = {};
  // Printable means code page 437's glyphs 32..126 and 128..255; file names
  // take the printable ASCII ones only.
  bool asciiOnly = false;
  bool cursorAtEnd = false;  // where the cursor starts
  // The first key, if printable and accepted, replaces the whole text.
  bool replaceOnType = false;
  // The first key types over the first character even in insert mode.
  bool firstKeyOverwrites = false;
  // The cursor never passes the last cell: in a full field it stays on the
  // last character and keys overwrite it. Otherwise it may stand after a
  // full text, where nothing more can be typed.
  bool cursorStopsOnLastCell = false;
  // Left on the first cell and Right on the last leave the field.
  bool arrowsLeaveAtEdges = false;
  KeyUse end = KeyUse::Always;
  KeyUse del = KeyUse::Always;
  KeyUse ins = KeyUse::Always;
  // Keys that leave the field; checked before every other rule, so Enter or
  // Esc listed here leave instead of accepting or cancelling.
  std::vector<KeyPress> leavingKeys;
  FieldLook look;
};

enum class FieldEvent : std::uint8_t {
  Changed,    // a character was typed or deleted
  Unchanged,  // the cursor or the mode may have moved, the text did not
  Accepted,   // Enter
  Cancelled,  // Esc
  Left,       // a leaving key; FieldOutcome::key says which
};

struct [[nodiscard]] FieldOutcome {
  FieldEvent event;
  KeyPress key;  // the key that caused it
};

class FieldEditor {
 public:
  FieldEditor(std::string text, FieldOptions options, bool insertMode = false);

  FieldOutcome handle(KeyPress k);

  const std::string& text() const { return text_; }
  int cursor() const { return cursor_; }  // 0-based index into the text
  bool insertMode() const { return insertMode_; }
  // Characters the last key deleted: the cells a redraw must blank.
  int vacated() const { return vacated_; }
  const FieldOptions& options() const { return options_; }

  // A text given longer than maxLength keeps its length until cut.
  void cutToMaxLength();

 private:
  bool leaves(KeyPress k) const;
  bool works(KeyUse use, bool first) const;
  bool mayType(char c, bool overwrite) const;
  FieldEvent type(char c, bool first);
  FieldEvent typeChar(char c, bool overwrite);
  FieldEvent backspace();
  FieldEvent extendedKey(int code, bool first);
  void clampCursor();

  std::string text_;
  FieldOptions options_;
  bool insertMode_;
  int cursor_ = 0;
  int vacated_ = 0;
  bool fresh_ = true;  // no key handled yet
};

// Moving between the fields of a form: Tab, Enter and Down go to the next
// field, Shift-Tab and Up to the previous one.
enum class FormMove : std::uint8_t { None, Next, Previous };
FormMove formMove(KeyPress k);
// The keys formMove knows, for a form field's leavingKeys.
std::vector<KeyPress> formMoveKeys();

// Draws the text at column, row of the current region as its look says,
// then places the cursor on the line the text ended on.
void drawField(Console& con, const FieldEditor& ed, int column, int row);
// Places the cursor only, and shows it.
void placeFieldCursor(Console& con, const FieldEditor& ed, int column, int row);

}  // namespace vk::screen
