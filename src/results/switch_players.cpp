#include "results/switch_players.h"

#include <utility>

#include "results/pairing_cell.h"

namespace vk::results {

namespace {

std::int16_t& cellRef(Tournament& t, const Cell& c) {
  Pairing& p = t.roundPairings[std::size_t(c.index)];
  return c.column == kColumnA ? p.white : p.black;
}

void replaceInByeList(Tournament& t, int from, int to) {
  for (int i = 1; i <= kMaxByes; ++i)
    if (t.byeList[std::size_t(i)] == from) t.byeList[std::size_t(i)] = std::int16_t(to);
}

// The bye holder and the other player exchange the round's result.
void moveBye(Tournament& t, int m, int p) {
  int r = t.roundsPaired;
  PlayerRecord& a = t.at(m);
  PlayerRecord& b = t.at(p);
  std::swap(a.resultEntered, b.resultEntered);
  std::swap(a.resultMark, b.resultMark);
  std::swap(a.round(r).resultCode, b.round(r).resultCode);
  std::swap(a.round(r).points, b.round(r).points);
  for (PlayerRecord* x : {&a, &b}) {
    std::int16_t before = r > 1 ? x->cumulative[std::size_t(r - 1)] : 0;
    x->score = std::int16_t(before + x->round(r).points);
    x->cumulative[std::size_t(r)] = x->score;
  }
  if (t.inByeList(m)) replaceInByeList(t, m, p);
  else replaceInByeList(t, p, m);
}

void refreshOpponentRating(Tournament& t, int rank) {
  if (rank <= 0) return;
  RoundEntry& e = t.at(rank).round(t.roundsPaired);
  e.opponentRating = e.opponent > 0 ? t.at(e.opponent).rating : 0;
}

}  // namespace

bool switchable(const Tournament& t, const Cell& cell) {
  int p = cellPlayer(t, cell.index, cell.column);
  if (p <= 0) return false;
  char mark = t.at(p).resultMark;
  return t.inByeList(p) || mark == ' ' || mark == 0;
}

void exchangePlayers(Tournament& t, const Cell& marked, const Cell& current) {
  int r = t.roundsPaired;
  int m = cellPlayer(t, marked.index, marked.column);
  int p = cellPlayer(t, current.index, current.column);
  cellRef(t, current) = std::int16_t(m);
  cellRef(t, marked) = std::int16_t(p);
  std::swap(t.at(m).round(r).colour, t.at(p).round(r).colour);
  int om = t.at(m).round(r).opponent;
  int op = t.at(p).round(r).opponent;
  bool pairedTogether = op == m && om == p && om > 0 && op > 0;
  if (!pairedTogether) {
    t.at(m).round(r).opponent = std::int16_t(op);
    t.at(p).round(r).opponent = std::int16_t(om);
  }
  // Two bye holders both keep a bye; only one bye changing hands moves its points.
  if (t.inByeList(m) != t.inByeList(p)) moveBye(t, m, p);
  if (!pairedTogether) {
    if (om > 0) t.at(om).round(r).opponent = std::int16_t(p);
    if (op > 0) t.at(op).round(r).opponent = std::int16_t(m);
  }
  for (int rank : {m, p, om, op}) refreshOpponentRating(t, rank);
}

}  // namespace vk::results
