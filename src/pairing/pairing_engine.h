#pragma once
// The work context of one pairing run's engine: the tournament, the options
// and what the search keeps between its steps. Sized in advance; nothing is
// allocated while the engine runs.
#include <array>

#include "model/options.h"
#include "model/tournament.h"
#include "pairing/pair_keys.h"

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

// What the group predicates know of a group's allowed pairs (i < j, with
// !mayNotPair(member i, member j)), kept up to date as members leave and
// join. Members that stay keep their order, so what held for them holds on.
//   Witnessed: a few allowed pairs seen (by rank), or the proof that there
//     is none, or a member proven to be in every allowed pair; cheap to
//     find in a normal group and to keep.
//   Counted: per member the number of group mates he may meet, and the
//     number of allowed pairs; taken when a search for a witness would cost
//     more than a pass over the group, then kept at a pass per edit.
struct GroupFacts {
  enum class Kind : std::uint8_t { Unknown, Witnessed, Counted };
  static constexpr int kWitnesses = 4;
  Kind kind = Kind::Unknown;
  bool blocked = false;          // Witnessed: no allowed pair at all
  std::int16_t inEveryPair = 0;  // Witnessed: 0, or a rank in every allowed pair
  int witnesses = 0;
  std::array<std::array<std::int16_t, 2>, kWitnesses> witness{};
  int pairs = 0;  // Counted: the allowed pairs
};

struct PairingEngine {
  PairingEngine(Tournament& tournament, const Options& options);

  Tournament& t;
  const Options& opt;
  int r;  // roundsCompleted: the round being paired is r + 1
  // The plain predicates over the tournament's strings, every group
  // predicate from all pairs, nothing remembered: the two must give
  // identical pairings.
  bool directPredicates = false;
  // Scratch of this run alone, built from the standings at its start and
  // never saved. Held in the engine itself (some 150 KB) rather than behind
  // a pointer: the search reads it in its innermost loops.
  ScoreGroups groups;
  std::array<GroupFacts, kScoreGroups + 1> facts{};
  std::array<std::int16_t, kMaxPlayers + 1> mates{};  // [rank]: of a Counted group; a rank sits in one group
  // [rank]: proven to meet nobody in his group, whatever its facts: the
  // pair search passes him by. Cleared when he leaves; a newcomer clears
  // it for those he may meet. isolatedIn[g]: how many such members.
  std::array<bool, kMaxPlayers + 1> isolated{};
  std::array<std::int16_t, kScoreGroups + 1> isolatedIn{};
  std::array<bool, kMaxPlayers + 1> hasBye{};         // mirrors the ByeList
  // Taken when the engine is made: names, clubs, teams, statuses and the
  // histories stay as they are for its life; colour preferences are taken
  // again when the search starts and change only through
  // setColourPreference.
  PairKeys keys;

  // g: a score group (1 = the lowest pairing score); k: a position in it.
  int size(int g) const { return groups.size[std::size_t(g)]; }
  std::int16_t& member(int g, int k) { return groups.member[std::size_t(g)][std::size_t(k)]; }
  int memberAt(int g, int k) const {
    return k >= 0 && k <= kMaxPlayers ? groups.member[std::size_t(g)][std::size_t(k)] : 0;
  }
  PlayerRecord& player(int rank) { return t.at(rank); }
  RoundEntry& entry(int rank) { return t.at(rank).round(r + 1); }
  bool inByeList(int rank) const { return rank >= 1 && rank <= kMaxPlayers && hasBye[std::size_t(rank)]; }
  bool mayNotPair(int a, int b) const {
    return directPredicates ? pairing::mayNotPair(t, a, b) : keys.mayNotPair(a, b);
  }

  // Forgets what is known of every group: after the groups were filled in
  // place, or colour preferences set in the tournament directly.
  void allFactsStale();
};

// Opens round roundsCompleted + 1 for pairing: nobody paired or forced yet,
// empty round lists. The F5 run takes its undo copies just before.
void prepareNextRound(Tournament& t);

// The engine alone, without a screen: what F5 runs once its questions are answered.
void runPairingEngine(PairingEngine& e);

}  // namespace vk::pairing
