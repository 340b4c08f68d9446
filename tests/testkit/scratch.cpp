#include "testkit/scratch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "model/ranks.h"

namespace vk::testing {

std::unique_ptr<Tournament> emptyTournament() {
  auto t = std::make_unique<Tournament>();
  resetTournamentData(*t, 0);
  return t;
}

std::unique_ptr<Tournament> sessionLikeTournament() {
  auto t = std::make_unique<Tournament>();
  std::mt19937 rng(kTestSeed);
  resetTournamentData(*t, int(rng() & 1u));
  return t;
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
