#pragma once
// The work context of one pairing run's engine: the tournament, the options
// and what the search keeps between its steps. Sized in advance; nothing is
// allocated while the engine runs.
#include <array>

#include "model/options.h"
#include "model/tournament.h"

namespace vk::pairing {

// Enough score groups for every reachable pairing score (double blitz, 14
// rounds, plus the accelerated bonus).
constexpr int kScoreGroups = 64;

// The players still to pair, by pairing score. A group's members sit at
// positions 1..size; the slot after the last holds 0 while there is room.
struct ScoreGroups {
  std::array<std::array<std::int16_t, kMaxPlayers + 1>, kScoreGroups + 1> member{};  // [g][position]
  std::array<std::int16_t, kScoreGroups + 1> size{};
};

// What the quadratic group predicates found for a group, kept until the
// group changes. `first`/`second`: positions of the first allowed pair in
// scan order; a removal can only block the group at one of them.
struct GroupFacts {
  bool valid = false;
  bool blocked = false;
  int first = 0, second = 0;
  bool firstEssential = false, secondEssential = false;
};

struct PairingEngine {
  PairingEngine(Tournament& tournament, const Options& options);

  Tournament& t;
  const Options& opt;
  int r;  // roundsCompleted: the round being paired is r + 1
  // The straightforward quadratic predicates instead of the remembered
  // facts; the two must give identical pairings.
  bool directGroupPredicates = false;
  // Scratch of this run alone, built from the standings at its start and
  // never saved. Held in the engine itself (some 130 KB) rather than behind
  // a pointer: the search reads it in its innermost loops.
  ScoreGroups groups;
  std::array<GroupFacts, kScoreGroups + 1> facts{};
  std::array<bool, kMaxPlayers + 1> hasBye{};  // mirrors the ByeList

  // g: a score group (1 = the lowest pairing score); k: a position in it.
  int size(int g) const { return groups.size[std::size_t(g)]; }
  std::int16_t& member(int g, int k) { return groups.member[std::size_t(g)][std::size_t(k)]; }
  int memberAt(int g, int k) const {
    return k >= 0 && k <= kMaxPlayers ? groups.member[std::size_t(g)][std::size_t(k)] : 0;
  }
  PlayerRecord& player(int rank) { return t.at(rank); }
  RoundEntry& entry(int rank) { return t.at(rank).round(r + 1); }
  bool inByeList(int rank) const { return rank >= 1 && rank <= kMaxPlayers && hasBye[std::size_t(rank)]; }

  // Keeps the remembered facts honest after an edit of group g.
  void membersRemoved(int g);    // a subset of a blocked group stays blocked
  void membersReordered(int g);  // same members, other positions
  void membersExchanged(int g);  // members came or went
  void allFactsStale();          // a colour preference changed
};

// Opens round roundsCompleted + 1 for pairing: nobody paired or forced yet,
// empty round lists. The F5 run takes its undo copies just before.
void prepareNextRound(Tournament& t);

// The engine alone, without a screen: what F5 runs once its questions are answered.
void runPairingEngine(PairingEngine& e);

}  // namespace vk::pairing
