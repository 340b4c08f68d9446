#pragma once
// A session for tests: keys from a script, no terminal, a printer that
// writes to a file of the test's choosing.
#include <memory>
#include <string>

#include "platform/printer.h"
#include "platform/script_keys.h"
#include "session/session.h"
#include "testkit/scratch.h"

namespace vk::testing {

class TestSession {
 public:
  explicit TestSession(std::string_view keys = {}, std::string printerPath = {});
  Session& s() { return *session_; }
  Tournament& t() { return session_->t(); }
  screen::Console& con() { return session_->con(); }
  // Adds keys to the end of the script.
  void keys(std::string_view script);
  std::size_t keysLeft() const { return keys_.remaining(); }
  std::string screen() const { return session_->con().screenText(); }
  std::string row(int r) const;  // UTF-8, trailing blanks removed

 private:
  platform::ScriptKeySource keys_;
  platform::NullDisplay display_;
  platform::DevicePrinter printer_;
  std::unique_ptr<Session> session_;
};

}  // namespace vk::testing
