#include "pairing/group_facts.h"

namespace vk::pairing {

namespace {

using Kind = GroupFacts::Kind;
using Pair = std::array<std::int16_t, 2>;

enum class Search { Found, None, TooLong };

// The members at positions i < j of group g may meet.
bool allowedAt(const PairingEngine& e, int g, int i, int j) {
  return !e.mayNotPair(e.memberAt(g, i), e.memberAt(g, j));
}

// Whether the members at positions k and q (q != k) of group g may meet, the
// one placed first asked first.
bool allowedWith(const PairingEngine& e, int g, int k, int q) {
  return q < k ? allowedAt(e, g, q, k) : allowedAt(e, g, k, q);
}

// Member i of group g, whose pairs with the members after him (but `skip`)
// are all forbidden, as are those with the members before him: isolated
// unless he may meet the member at `skip`. True when he is.
bool noteIsolated(PairingEngine& e, int g, int i, int skip) {
  if (skip != 0 && allowedWith(e, g, i, skip)) return false;
  e.isolated[std::size_t(e.memberAt(g, i))] = true;
  ++e.isolatedIn[std::size_t(g)];
  return true;
}

// An allowed pair of group g with neither member at position `skip` (0:
// any pair), looked for at no more than a few passes over the group's cost.
// A row that proves its member isolated is not charged: that is learned
// once, and the search passes him by from then on.
Search findPair(PairingEngine& e, int g, int skip, Pair& found) {
  int n = e.size(g);
  long budget = 4L * n + 32;
  // Those found isolated here are rows behind: only those known before are passed by.
  bool passBy = e.isolatedIn[std::size_t(g)] > 0;
  for (int i = 1; i <= n; ++i) {
    int a = e.memberAt(g, i);
    if (i == skip || (passBy && e.isolated[std::size_t(a)])) continue;
    long rowCost = 0;
    for (int j = i + 1; j <= n; ++j) {
      int b = e.memberAt(g, j);
      if (j == skip || (passBy && e.isolated[std::size_t(b)])) continue;
      if (--budget < 0) return Search::TooLong;
      ++rowCost;
      if (!e.mayNotPair(a, b)) {
        found = {std::int16_t(a), std::int16_t(b)};
        return Search::Found;
      }
    }
    if (noteIsolated(e, g, i, skip)) budget += rowCost;
  }
  return Search::None;
}

void countAll(PairingEngine& e, int g) {
  GroupFacts& f = e.facts[std::size_t(g)];
  f.kind = Kind::Counted;
  f.pairs = 0;
  int n = e.size(g);
  for (int k = 1; k <= n; ++k) e.mates[std::size_t(e.memberAt(g, k))] = 0;
  for (int i = 1; i <= n; ++i) {
    int a = e.memberAt(g, i);
    for (int j = i + 1; j <= n; ++j) {
      int b = e.memberAt(g, j);
      if (e.mayNotPair(a, b)) continue;
      ++e.mates[std::size_t(a)];
      ++e.mates[std::size_t(b)];
      ++f.pairs;
    }
  }
}

void addWitness(GroupFacts& f, const Pair& pair) {
  if (f.witnesses == GroupFacts::kWitnesses) {
    for (int w = 1; w < f.witnesses; ++w) f.witness[std::size_t(w - 1)] = f.witness[std::size_t(w)];
    --f.witnesses;
  }
  f.witness[std::size_t(f.witnesses++)] = pair;
}

bool witnessAvoids(const GroupFacts& f, int rank) {
  for (int w = 0; w < f.witnesses; ++w)
    if (f.witness[std::size_t(w)][0] != rank && f.witness[std::size_t(w)][1] != rank) return true;
  return false;
}

void forgetIsolated(PairingEngine& e, int g) {
  for (int k = 1; k <= e.size(g) && e.isolatedIn[std::size_t(g)] > 0; ++k) {
    bool& flag = e.isolated[std::size_t(e.memberAt(g, k))];
    if (flag) --e.isolatedIn[std::size_t(g)];
    flag = false;
  }
}

// Looks for an allowed pair without the member at `skip` (0: any pair) and
// records what the search proved; counts the group when it took too long.
Search learn(PairingEngine& e, int g, int skip) {
  GroupFacts& f = e.facts[std::size_t(g)];
  Pair found{};
  Search s = findPair(e, g, skip, found);
  if (s == Search::TooLong) {
    countAll(e, g);
    return s;
  }
  if (f.kind == Kind::Unknown) f = GroupFacts{Kind::Witnessed};
  if (s == Search::Found) {
    addWitness(f, found);
  } else if (skip == 0) {
    f = GroupFacts{Kind::Witnessed};
    f.blocked = true;
    forgetIsolated(e, g);  // all are: the facts say so, and newcomers need not ask each
  } else {
    f.inEveryPair = std::int16_t(e.memberAt(g, skip));
  }
  return s;
}

Pair ordered(const PairingEngine& e, int g, int k, int q) {
  int a = e.memberAt(g, q < k ? q : k), b = e.memberAt(g, q < k ? k : q);
  return {std::int16_t(a), std::int16_t(b)};
}

}  // namespace

bool rememberedGroupBlocked(PairingEngine& e, int g) {
  const GroupFacts& f = e.facts[std::size_t(g)];
  if (f.kind == Kind::Counted) return f.pairs == 0;
  if (f.kind == Kind::Witnessed && (f.blocked || f.witnesses > 0)) return f.blocked;
  if (learn(e, g, 0) == Search::TooLong) return f.pairs == 0;
  return f.blocked;
}

bool rememberedRemovalBlocksGroup(PairingEngine& e, int g, int k) {
  int n = e.size(g);
  if (n < 3 || rememberedGroupBlocked(e, g) || k < 1 || k > n) return false;
  const GroupFacts& f = e.facts[std::size_t(g)];
  int x = e.memberAt(g, k);
  if (f.kind == Kind::Witnessed) {
    if (f.inEveryPair == x) return true;
    if (witnessAvoids(f, x)) return false;
    Search s = learn(e, g, k);
    if (s != Search::TooLong) return s == Search::None;
  }
  return e.mates[std::size_t(x)] == f.pairs;
}

void memberLeaving(PairingEngine& e, int g, int k) {
  GroupFacts& f = e.facts[std::size_t(g)];
  if (e.directPredicates) return;
  int x = e.memberAt(g, k);
  if (e.isolated[std::size_t(x)]) {
    e.isolated[std::size_t(x)] = false;
    --e.isolatedIn[std::size_t(g)];
  }
  if (f.kind == Kind::Unknown) return;
  if (f.kind == Kind::Counted) {
    if (e.mates[std::size_t(x)] == 0) return;
    for (int q = 1; q <= e.size(g); ++q)
      if (q != k && allowedWith(e, g, k, q)) {
        --e.mates[std::size_t(e.memberAt(g, q))];
        --f.pairs;
      }
    e.mates[std::size_t(x)] = 0;
    return;
  }
  if (f.blocked) return;  // fewer members meet no more
  if (f.inEveryPair == x) {
    f = GroupFacts{Kind::Witnessed};
    f.blocked = true;
    return;
  }
  int kept = 0;
  for (int w = 0; w < f.witnesses; ++w)
    if (f.witness[std::size_t(w)][0] != x && f.witness[std::size_t(w)][1] != x)
      f.witness[std::size_t(kept++)] = f.witness[std::size_t(w)];
  f.witnesses = kept;
}

namespace {

// The newcomer at position k ends the isolation of those he may meet.
void joinIsolated(PairingEngine& e, int g, int k) {
  for (int q = 1; q <= e.size(g) && e.isolatedIn[std::size_t(g)] > 0; ++q) {
    int y = e.memberAt(g, q);
    if (q != k && e.isolated[std::size_t(y)] && allowedWith(e, g, k, q)) {
      e.isolated[std::size_t(y)] = false;
      --e.isolatedIn[std::size_t(g)];
    }
  }
}

}  // namespace

void memberJoined(PairingEngine& e, int g, int k) {
  GroupFacts& f = e.facts[std::size_t(g)];
  if (e.directPredicates) return;
  joinIsolated(e, g, k);
  if (f.kind == Kind::Unknown) return;
  int x = e.memberAt(g, k), n = e.size(g);
  if (f.kind == Kind::Counted) {
    e.mates[std::size_t(x)] = 0;
    for (int q = 1; q <= n; ++q)
      if (q != k && allowedWith(e, g, k, q)) {
        ++e.mates[std::size_t(e.memberAt(g, q))];
        ++e.mates[std::size_t(x)];
        ++f.pairs;
      }
    return;
  }
  if (f.blocked) {
    // Whatever pair he makes, he is in it.
    for (int q = 1; q <= n; ++q)
      if (q != k && allowedWith(e, g, k, q)) {
        f = GroupFacts{Kind::Witnessed};
        addWitness(f, ordered(e, g, k, q));
        f.inEveryPair = std::int16_t(x);
        return;
      }
    return;
  }
  if (f.inEveryPair == 0) return;
  for (int q = 1; q <= n; ++q)
    if (q != k && e.memberAt(g, q) != f.inEveryPair && allowedWith(e, g, k, q)) {
      addWitness(f, ordered(e, g, k, q));
      f.inEveryPair = 0;
      return;
    }
}

void setColourPreference(PairingEngine& e, int rank, int value) {
  int group = 0, position = 0;
  for (int g = 1; g <= kScoreGroups && group == 0; ++g)
    for (int k = 1; k <= e.size(g); ++k)
      if (e.memberAt(g, k) == rank) {
        group = g;
        position = k;
        break;
      }
  if (group != 0) memberLeaving(e, group, position);
  e.t.at(rank).colourPreference = std::int16_t(value);
  e.keys.setPreference(rank, value);
  if (group != 0) memberJoined(e, group, position);
}

}  // namespace vk::pairing
