#pragma once
// A session for tests: keys from a script, no terminal, a printer that
// writes to a file of the test's choosing.
#include <memory>
#include <string>

#include "platform/printer.h"
#include "platform/script_keys.h"
#include "shell/session.h"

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

// Adds a player at the end of the table (no rating order, no renumbering).
int addPlayer(Tournament& t, std::string_view name, int rating, std::uint8_t status = 0);

// Runs the program binary headless with a key script; returns the final screen.
struct RunResult {
  int exitCode;
  std::string screen;
};
RunResult runProgram(const std::string& keys, const std::string& workDir, const std::string& env = {});

// Leaves an input a test used as a seed for the fuzzer `corpus`, in the
// build tree's corpus folder (the tests run in <build>/tests); elsewhere
// nothing is written.
void keepAsFuzzSeed(const std::string& corpus, const std::string& name, const std::string& bytes);

// A fresh empty directory under the test's temporary folder.
std::string freshDirectory(const std::string& name);

}  // namespace vk::testing
