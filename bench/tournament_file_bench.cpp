// Saving and retrieving a full tournament: 1000 players, 14 rounds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "files/tournament_file.h"
#include "model/tournament.h"
#include "platform/file_system.h"

namespace {

std::unique_ptr<vk::Tournament> fullTournament() {
  auto t = std::make_unique<vk::Tournament>();
  vk::resetTournamentData(*t, 0);
  for (int p = 1; p <= vk::kMaxPlayers; ++p) {
    vk::PlayerRecord& r = t->at(p);
    r.name = "Player number " + std::to_string(p);
    r.rating = std::int16_t(2400 - p);
    r.club = "Club " + std::to_string(p % 40);
    r.memberId = "12345678";
    for (int k = 1; k <= vk::kMaxRounds; ++k) {
      int opponent = (p + k - 1) % vk::kMaxPlayers + 1;
      r.round(k) = {std::int16_t(opponent), 1500, 0, std::int16_t(k % 2 ? 1 : -1), 1, 'D'};
      r.cumulative[std::size_t(k)] = std::int16_t(k);
    }
  }
  t->playerCount = vk::kMaxPlayers;
  t->roundsPaired = t->roundsCompleted = vk::kMaxRounds;
  return t;
}

std::string benchFile() { return "/tmp/veskarot-bench-" + std::to_string(getpid()) + ".reg"; }

void BM_SaveToDisk(benchmark::State& state) {
  auto t = fullTournament();
  std::string path = benchFile();
  for (auto _ : state) {
    std::string bytes = vk::files::encodeTournament(*t);
    if (vk::platform::writeFileAtomically(path, bytes) != vk::platform::WriteResult::Ok)
      state.SkipWithError("write failed");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_SaveToDisk)->Unit(benchmark::kMillisecond);

// Read as the retrieval reads: the file's first bytes up to the longest file.
void BM_RetrieveFromDisk(benchmark::State& state) {
  std::string path = benchFile();
  if (vk::platform::writeFileAtomically(path, vk::files::encodeTournament(*fullTournament())) !=
      vk::platform::WriteResult::Ok) {
    state.SkipWithError("write failed");
    return;
  }
  auto t = std::make_unique<vk::Tournament>();
  for (auto _ : state) {
    vk::resetTournamentData(*t, 0);
    auto bytes = vk::platform::readFileStart(path, vk::files::kLongestFile);
    if (!bytes || vk::files::decodeTournament(*bytes, *t) != vk::files::ReadOutcome::Ok)
      state.SkipWithError("read failed");
  }
  std::remove(path.c_str());
}
BENCHMARK(BM_RetrieveFromDisk)->Unit(benchmark::kMillisecond);

// The codec alone, without the disk.
void BM_Encode(benchmark::State& state) {
  auto t = fullTournament();
  for (auto _ : state) benchmark::DoNotOptimize(vk::files::encodeTournament(*t));
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);

void BM_Decode(benchmark::State& state) {
  std::string bytes = vk::files::encodeTournament(*fullTournament());
  auto t = std::make_unique<vk::Tournament>();
  for (auto _ : state) {
    vk::resetTournamentData(*t, 0);
    benchmark::DoNotOptimize(vk::files::decodeTournament(bytes, *t));
  }
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
