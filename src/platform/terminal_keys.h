#pragma once
// Turns what ncurses reads from the terminal into the PC key codes the
// dialogs expect. Nothing here touches a terminal, so the whole decoding can
// be checked from a table of inputs.
#include <map>
#include <vector>

#include "platform/keys.h"

namespace vk::platform {

// One thing read from the terminal: a character (its Unicode value) or an
// ncurses key code.
struct TermInput {
  bool isKeyCode = false;
  int value = 0;
};
inline TermInput charInput(int c) { return {false, c}; }
inline TermInput cursesInput(int code) { return {true, code}; }

// Escape sequences that terminals send for keys their terminfo entry may
// not list (modified function keys, the other Home/End forms, Ctrl-End).
// The terminal registers each with ncurses.
struct KeySequence {
  const char* bytes;
  KeyPress key;
};
const std::vector<KeySequence>& extraKeySequences();

// Chords for keys that desktop terminals keep for themselves: a control
// letter, then a digit 1..9 or 0 (= 10) names the function key.
struct KeyChord {
  int prefix;     // the control character that starts the chord
  int firstScan;  // the scan code that digit 1 gives
};
const std::vector<KeyChord>& keyChords();

// Single control letters that stand for an extended key.
struct KeyAlias {
  int control;
  KeyPress key;
};
const std::vector<KeyAlias>& keyAliases();

// Ctrl-C reaches the program as this code (the terminal runs raw); the
// terminal turns it into an interrupt.
constexpr int kInterruptCode = 3;

class KeyDecoder {
 public:
  KeyDecoder();
  // A code found at run time (terminfo's kEND5, or one given to define_key).
  void bind(int cursesCode, KeyPress key);
  bool binds(int cursesCode) const { return codes_.count(cursesCode) != 0; }
  // The Linux console and rxvt send Shift-F1..F10 as the keys terminfo
  // calls F11..F20, not as modified keys.
  void shiftedFunctionKeysFollowF10();
  // Feeds one input; returns the keys it completes (none, one or two).
  std::vector<KeyPress> feed(TermInput in);
  // Nothing followed an ESC within the escape delay: it was the ESC key.
  std::vector<KeyPress> escapeTimedOut();
  // An ESC has been read and the next input may make it an Alt key.
  bool awaitingEscapeFollower() const { return state_ == State::Escape; }

 private:
  enum class State { Idle, Escape, Chord };
  std::vector<KeyPress> fromIdle(TermInput in);
  std::vector<KeyPress> character(int c);
  std::map<int, KeyPress> codes_;
  State state_ = State::Idle;
  int chordFirstScan_ = 0;
};

}  // namespace vk::platform
