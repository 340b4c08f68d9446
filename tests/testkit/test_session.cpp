#include "testkit/test_session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "shell/ranks.h"

namespace vk::testing {

TestSession::TestSession(std::string_view keys, std::string printerPath)
    : keys_(platform::ScriptKeySource::fromText(keys)), printer_(std::move(printerPath)) {
  session_ = std::make_unique<Session>(keys_, display_, printer_, 12345u);
  session_->con().setHeadless(true);
}

void TestSession::keys(std::string_view script) { keys_.append(platform::ScriptKeySource::fromText(script)); }

std::string TestSession::row(int r) const {
  std::string text = platform::cp437ToUtf8(session_->con().rowText(r));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

int addPlayer(Tournament& t, std::string_view name, int rating, std::uint8_t status) {
  int rank = ++t.playerCount;
  PlayerRecord& p = t.at(rank);
  p = PlayerRecord{};
  p.name = name;
  p.rating = std::int16_t(rating);
  p.status = status;
  p.memberId = "        ";
  p.teamCode = "   ";
  rebuildAlphabeticalIndex(t);
  return rank;
}

void keepAsFuzzSeed(const std::string& corpus, const std::string& name, const std::string& bytes) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path here = fs::current_path(ec);
  if (ec || here.filename() != "tests") return;
  fs::path dir = here.parent_path() / "corpus" / corpus;
  fs::create_directories(dir, ec);
  std::ofstream(dir / name, std::ios::binary) << bytes;
}

std::string freshDirectory(const std::string& name) {
  namespace fs = std::filesystem;
  const char* base = std::getenv("TEST_TMPDIR");
  fs::path dir = fs::path(base ? base : fs::temp_directory_path().string()) /
                 ("veskarot-" + std::to_string(getpid()) + "-" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

RunResult runProgram(const std::string& keys, const std::string& workDir, const std::string& env) {
  std::string keyFile = workDir + "/keys.txt";
  std::string screenFile = workDir + "/screen.txt";
  std::ofstream(keyFile) << keys;
  // A test never reaches a real printer: the printer is a file beside the script.
  std::string cmd = "cd '" + workDir + "' && VESKAROT_PRINTER='" + workDir + "/printer.out' " + env + " '" +
                    VESKAROT_BINARY + "' --keys '" + keyFile + "' --screen-out '" + screenFile + "'";
  int status = std::system(cmd.c_str());
  RunResult r{WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}};
  std::ifstream in(screenFile);
  std::stringstream all;
  all << in.rdbuf();
  r.screen = all.str();
  return r;
}

}  // namespace vk::testing
