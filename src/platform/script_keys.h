#pragma once
// Keys read from a key script, so whole dialogs run without a terminal.
//
// Script syntax (UTF-8): every character is typed as that key, except that
// line ends (CR, LF) type nothing and <...> names a key (names are
// case-insensitive, see keyNames()): <Enter>, <F5>, <S-F5>, <C-End>, <C-W> ...
// A count repeats a key: <Down*20>. << types '<'. <# any text> is a comment.
// <snap> appends the current screen to the screen file. <ahead> marks the
// next key as typed ahead, so a "key waiting" test sees it (ESC aborting a
// listing); no other key counts as waiting. <hold> stops reading and waits
// until the program is ended from outside.
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/keys.h"

namespace vk::platform {

struct KeyScriptError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class ScriptKeySource : public KeySource {
 public:
  static ScriptKeySource fromText(std::string_view script);  // throws KeyScriptError
  static ScriptKeySource fromFile(const std::string& path);  // throws KeyScriptError

  KeyPress next() override;  // throws EndOfKeys when the script is used up
  bool keyWaiting() override;
  std::size_t remaining() const;
  void append(ScriptKeySource&& more);
  // Called for every <snap> the script reaches.
  void onSnap(std::function<void()> f) { snap_ = std::move(f); }

 private:
  enum class Kind { Key, Snap, Ahead, Hold };
  struct Item {
    Kind kind;
    KeyPress key;
  };
  void skipMarkers();
  std::deque<Item> items_;
  bool nextIsAhead_ = false;
  std::function<void()> snap_;
};

}  // namespace vk::platform
