#pragma once
// Small hand-made fields for the engine's worked examples.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/options.h"
#include "model/round_plan.h"
#include "pairing/pairing_engine.h"
#include "pairing/pairing_system.h"
#include "testkit/scratch.h"

namespace vk::testing {

class Field {
 public:
  Tournament& t() { return *tournament_; }
  Options& opt() { return options_; }

  int add(const std::string& name, int rating, int score = 0) {
    int rank = addPlayer(t(), name, rating);
    t().at(rank).score = std::int16_t(score);
    return rank;
  }
  // One letter per round: W, B, or '-' for a round without colour.
  void colours(int rank, const std::string& history) {
    for (std::size_t q = 0; q < history.size(); ++q) {
      char c = history[q];
      t().at(rank).round(int(q) + 1).colour = std::int16_t(c == 'W' ? 1 : c == 'B' ? -1 : 0);
    }
  }
  void met(int a, int b, int round) {
    t().at(a).round(round).opponent = std::int16_t(b);
    t().at(b).round(round).opponent = std::int16_t(a);
  }
  // Rounds 1..r are paired and complete; scores stand as given.
  void completed(int r) {
    t().roundsPaired = t().roundsCompleted = std::int16_t(r);
    for (int p = 1; p <= t().playerCount; ++p)
      if (r > 0) t().at(p).cumulative[std::size_t(r)] = t().at(p).score;
  }
  void withdraw(int rank) {
    t().at(rank).withdrawn = true;
    ++t().withdrawnCount;
  }
  void pair() {
    pairing::prepareNextRound(t());
    applyRound(t(), pairing::pairingSystemFor(t()).planRound(t(), opt()));
  }
  // The lines of the round as (white, black); black -2 for a bye.
  std::vector<std::pair<int, int>> lines() {
    std::vector<std::pair<int, int>> out;
    for (int s = 1; s <= t().pairingCount; ++s)
      out.emplace_back(t().roundPairings[std::size_t(s)].white, t().roundPairings[std::size_t(s)].black);
    return out;
  }

 private:
  std::unique_ptr<Tournament> tournament_ = sessionLikeTournament();
  Options options_ = optionDefaults(colourPalette());
};

using Lines = std::vector<std::pair<int, int>>;

}  // namespace vk::testing
