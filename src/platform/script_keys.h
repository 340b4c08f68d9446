#pragma once
// Keys read from a key script, so whole dialogs run without a terminal.
//
// Script syntax: text is typed as it stands (UTF-8, converted to code page
// 437); <Name> is a named key (see keyNames()), <Name*N> repeats it N times;
// <lt> types '<'. Line ends are not keys, and a line starting with '#' is a
// comment. <Hold> stops the script and waits until the program is ended from
// outside (used to test what happens on a signal).
#include <deque>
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

  KeyPress next() override;
  bool keyWaiting() override { return false; }  // listings never see a stray ESC
  std::size_t remaining() const { return keys_.size(); }
  void push(KeyPress k) { keys_.push_back(k); }

 private:
  struct Entry;
  std::deque<KeyPress> keys_;
};

// The marker <Hold> leaves in the queue.
constexpr KeyPress kHoldKey{true, 0x7fff};

}  // namespace vk::platform
