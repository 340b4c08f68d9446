// The pairing engine alone on tournaments built in memory: the time of one
// pairing run, the tournament copied in and the engine's scratch set up
// untimed before each.
#include <benchmark/benchmark.h>

#include <memory>

#include "testkit/random_tournament.h"

namespace {

using vk::Options;
using vk::Tournament;
using vk::testing::FieldShape;

// A tournament with rounds 1..round-1 paired and played.
std::unique_ptr<Tournament> playedUpTo(const FieldShape& shape, int round, std::mt19937& rng) {
  Options opt;
  auto t = vk::testing::makeField(shape, rng);
  for (int r = 1; r < round; ++r) {
    vk::testing::pairNextRound(*t, opt, shape, rng);
    vk::testing::enterResults(*t, rng);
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
    vk::pairing::PairingEngine engine(*work, opt);
    state.ResumeTiming();
    vk::pairing::runPairingEngine(engine);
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
  auto t = vk::testing::makeField(shape, rng);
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
  auto t = vk::testing::makeField(shape, rng);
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

}  // namespace

BENCHMARK_MAIN();
