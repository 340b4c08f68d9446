// The pairing system alone on tournaments built in memory: the time of one
// pairing run (the round planned, which copies the tournament and takes the
// players' keys, and applied), the tournament copied in untimed before each.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/round_plan.h"
#include "pairing/pairing_engine.h"
#include "pairing/pairing_system.h"
#include "pairing/random_tournament.h"

namespace {

using vk::Options;
using vk::Tournament;
using vk::pairing::FieldShape;

// A tournament with rounds 1..round-1 paired and played.
std::unique_ptr<Tournament> playedUpTo(const FieldShape& shape, int round, std::mt19937& rng) {
  Options opt;
  auto t = vk::pairing::makeField(shape, rng);
  for (int r = 1; r < round; ++r) {
    vk::pairing::pairNextRound(*t, opt, shape, rng);
    vk::pairing::enterResults(*t, rng);
  }
  t->roundsCompleted = t->roundsPaired;
  return t;
}

void timeOneRun(benchmark::State& state, const Tournament& start) {
  Options opt;
  auto work = std::make_unique<Tournament>();
  for (auto _ : state) {
    state.PauseTiming();
    *work = start;
    vk::pairing::prepareNextRound(*work);
    state.ResumeTiming();
    vk::applyRound(*work, vk::pairing::pairingSystemFor(*work).planRound(*work, opt));
    benchmark::DoNotOptimize(work->roundPairings.data());
  }
}

void BM_ThousandPlayersRound(benchmark::State& state) {
  std::mt19937 rng(2024);
  FieldShape shape;
  shape.players = 1000;
  shape.clubs = 40;
  auto t = playedUpTo(shape, int(state.range(0)), rng);
  timeOneRun(state, *t);
}
BENCHMARK(BM_ThousandPlayersRound)->Arg(1)->Arg(2)->Arg(5)->Arg(10)->Arg(14)->Unit(benchmark::kMillisecond);

// Round 1, one score group, most pairs team mates.
void BM_BigTeamsOneGroup(benchmark::State& state) {
  std::mt19937 rng(7);
  FieldShape shape;
  shape.players = 1000;
  shape.teamPairings = true;
  auto t = vk::pairing::makeField(shape, rng);
  for (int p = 1; p <= t->playerCount; ++p) t->at(p).teamCode = p % 10 < 7 ? "BIG" : "T" + std::to_string(p % 10);
  timeOneRun(state, *t);
}
BENCHMARK(BM_BigTeamsOneGroup)->Unit(benchmark::kMillisecond);

// Everybody had white twice: nobody in the group may meet anybody there.
// With `willingBelow` the lower half had black twice and takes the drops.
void blockedField(benchmark::State& state, bool willingBelow) {
  std::mt19937 rng(11);
  FieldShape shape;
  shape.players = 1000;
  auto t = vk::pairing::makeField(shape, rng);
  for (int p = 1; p <= t->playerCount; ++p) {
    bool lower = willingBelow && p > 500;
    vk::PlayerRecord& rec = t->at(p);
    rec.score = rec.cumulative[2] = std::int16_t(lower ? 0 : 4);
    rec.round(1).colour = rec.round(2).colour = std::int16_t(lower ? -1 : 1);
  }
  t->roundsPaired = t->roundsCompleted = 2;
  timeOneRun(state, *t);
}
void BM_BlockedGroupOverWillingGroup(benchmark::State& state) { blockedField(state, true); }
void BM_OneGroupNobodyMayMeet(benchmark::State& state) { blockedField(state, false); }
BENCHMARK(BM_BlockedGroupOverWillingGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneGroupNobodyMayMeet)->Unit(benchmark::kMillisecond);

void BM_DoubleBlitzRound14(benchmark::State& state) {
  std::mt19937 rng(99);
  FieldShape shape;
  shape.players = 1000;
  shape.doubleBlitz = true;
  auto t = playedUpTo(shape, 14, rng);
  timeOneRun(state, *t);
}
BENCHMARK(BM_DoubleBlitzRound14)->Unit(benchmark::kMillisecond);

// The fields that cost the search most, at 1000 players.
void BM_NearBlockedBelow(benchmark::State& state) {
  std::mt19937 rng(13);
  int upper = int(state.range(0));
  timeOneRun(state, *vk::pairing::nearBlockedField(upper, 1000 - upper, rng));
}
BENCHMARK(BM_NearBlockedBelow)->Arg(333)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_EveryGroupBlocked(benchmark::State& state) {
  std::mt19937 rng(17);
  timeOneRun(state, *vk::pairing::everyGroupBlockedField(1000, rng));
}
BENCHMARK(BM_EveryGroupBlocked)->Unit(benchmark::kMillisecond);

// Round 1; the argument: one player in so many has a team, name or club of his own.
void sharedField(benchmark::State& state, vk::pairing::SharedBy by) {
  std::mt19937 rng(19);
  timeOneRun(state, *vk::pairing::mostlySharedField(1000, by, int(state.range(0)), rng));
}
void BM_MostlyOneTeam(benchmark::State& state) { sharedField(state, vk::pairing::SharedBy::Team); }
void BM_MostlyOneFamilyName(benchmark::State& state) { sharedField(state, vk::pairing::SharedBy::FamilyName); }
void BM_MostlyOneClub(benchmark::State& state) { sharedField(state, vk::pairing::SharedBy::Club); }
BENCHMARK(BM_MostlyOneTeam)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MostlyOneFamilyName)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MostlyOneClub)->Arg(100)->Unit(benchmark::kMillisecond);

// Round 14, one group topped by computers nobody may meet; the arguments:
// how many, and the share of the others due white. 800 is the slowest
// shape found at 1000 players: most of the field one team of computers.
void BM_UnmeetableTop(benchmark::State& state) {
  std::mt19937 rng(23);
  vk::pairing::UnmeetableTop shape;
  shape.computers = int(state.range(0));
  shape.dueWhitePercent = int(state.range(1));
  timeOneRun(state, *vk::pairing::unmeetableTopField(shape, rng));
}
BENCHMARK(BM_UnmeetableTop)
    ->Args({5, 75})
    ->Args({8, 75})
    ->Args({20, 75})
    ->Args({5, 50})
    ->Args({5, 90})
    ->Args({800, 75})
    ->Unit(benchmark::kMillisecond);

// The same without team pairings: six computers met each other in rounds 1-5.
void BM_UnmeetableTopMetEachOther(benchmark::State& state) {
  std::mt19937 rng(29);
  vk::pairing::UnmeetableTop shape;
  shape.computers = 6;
  shape.dueWhitePercent = int(state.range(0));
  shape.teamPairings = false;
  timeOneRun(state, *vk::pairing::unmeetableTopField(shape, rng));
}
BENCHMARK(BM_UnmeetableTopMetEachOther)->Arg(50)->Arg(75)->Arg(90)->Unit(benchmark::kMillisecond);

// After the usual table, each run's time per round against the realistic
// round (1000 players, round 5) and the targets: every field under 10 ms,
// a realistic round under 0.2 ms.
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    benchmark::ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) seen_.push_back({run.benchmark_name(), ms(run)});
  }
  void Finalize() override {
    benchmark::ConsoleReporter::Finalize();
    double realistic = 0;
    for (const auto& [name, time] : seen_)
      if (name == "BM_ThousandPlayersRound/5") realistic = time;
    std::printf("\n%-36s %12s %14s  %s\n", "pairing run", "ms per round", "x realistic", "target");
    for (const auto& [name, time] : seen_) {
      bool isRealistic = name.rfind("BM_ThousandPlayersRound", 0) == 0 || name.rfind("BM_DoubleBlitz", 0) == 0;
      double limit = isRealistic ? 0.2 : 10.0;
      std::printf("%-36s %12.3f %14.1f  %s %.1f ms\n", name.c_str(), time, realistic > 0 ? time / realistic : 0.0,
                  time < limit ? "under" : "OVER", limit);
    }
  }

 private:
  static double ms(const Run& run) {
    return run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
           benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
  std::vector<std::pair<std::string, double>> seen_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
