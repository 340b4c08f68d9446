#include "files/record_codec.h"

#include <algorithm>

namespace vk::files {

void writeRoundEntry(ByteWriter& w, const RoundEntry& e) {
  w.int16(e.opponent);
  w.int16(e.opponentRating);
  w.int16(e.opponentColourPreference);
  w.int16(e.colour);
  w.int16(e.points);
  w.byte(std::uint8_t(e.resultCode));
}

RoundEntry readRoundEntry(ByteReader& r) {
  RoundEntry e;
  e.opponent = r.int16();
  e.opponentRating = r.int16();
  e.opponentColourPreference = r.int16();
  e.colour = r.int16();
  e.points = r.int16();
  e.resultCode = char(r.byte());
  return e;
}

// Offsets of the 269-byte record: name 0, rating 21, status 23, forced
// pairing 24, member ID 25, score 34, colour preference 36, proposed
// opponent's rating 38, cumulative 40, club 68, team code 89, memo 93,
// flag bytes 110..114, round entries from 115 (round r at 104 + 11 r).
void writePlayerRecord(ByteWriter& w, const PlayerRecord& p) {
  writeString(w, p.name);
  w.int16(p.rating);
  w.byte(p.status);
  w.byte(p.forcedPairing);
  writeString(w, p.memberId);
  w.int16(p.score);
  w.int16(p.colourPreference);
  w.int16(p.proposedOpponentRating);
  for (int r = 1; r <= kMaxRounds; ++r) w.int16(p.cumulative[std::size_t(r)]);
  writeString(w, p.club);
  writeString(w, p.teamCode);
  writeString(w, p.memo);
  w.byte(std::uint8_t(p.resultMark));
  w.byte(p.resultEntered);
  w.byte(p.withdrawn);
  w.byte(p.hadBye);
  w.byte(p.pairedThisRound);
  for (int r = 1; r <= kMaxRounds; ++r) writeRoundEntry(w, p.round(r));
}

bool readRecordHead(ByteReader& r, PlayerRecord& p) {
  p = PlayerRecord{};
  bool lengthsOk = readString(r, p.name);
  p.rating = r.int16();
  p.status = r.byte();
  p.forcedPairing = r.byte() != 0;
  lengthsOk = readString(r, p.memberId) && lengthsOk;
  p.score = r.int16();
  return lengthsOk;
}

bool readPlayerRecord(ByteReader& in, PlayerRecord& p) {
  ByteReader r = in.block(kRecordSize);
  bool lengthsOk = readRecordHead(r, p);
  p.colourPreference = r.int16();
  p.proposedOpponentRating = r.int16();
  for (int k = 1; k <= kMaxRounds; ++k) p.cumulative[std::size_t(k)] = r.int16();
  lengthsOk = readString(r, p.club) && lengthsOk;
  lengthsOk = readString(r, p.teamCode) && lengthsOk;
  lengthsOk = readString(r, p.memo) && lengthsOk;
  p.resultMark = char(r.byte());
  p.resultEntered = r.byte() != 0;
  p.withdrawn = r.byte() != 0;
  p.hadBye = r.byte() != 0;
  p.pairedThisRound = r.byte() != 0;
  for (int k = 1; k <= kMaxRounds; ++k) p.round(k) = readRoundEntry(r);
  return r.ok() && lengthsOk;
}

TournamentHeader headerOf(const Tournament& t) {
  TournamentHeader h;
  h.playerCount = t.playerCount;
  h.pairingCount = t.pairingCount;
  h.roundsCompleted = t.roundsCompleted;
  h.roundsPaired = t.roundsPaired;
  h.withdrawnCount = t.withdrawnCount;
  h.byeCount = t.byeCount;
  h.byeListNext = t.byeListNext;
  h.resultsEntered = t.resultsEntered;
  h.adjournedCount = t.adjournedCount;
  h.lateEntryCount = t.lateEntryCount;
  h.reserved = t.reservedHeaderWord;
  for (int i = 1; i <= kMaxByes; ++i) h.byeList[std::size_t(i)] = t.byeList[std::size_t(i)];
  h.reenteredCount = t.reenteredCount;
  h.reenteredCountSaved = t.reenteredCountSaved;
  h.reenteredSincePairing = t.reenteredSincePairing;
  h.flags = {t.roundComplete,   t.completionPending, t.rosterSorted, t.accelerated,
             t.useBoardNumbers, t.teamStyle,         t.doubleBlitz,  t.teamPairings};
  return h;
}

namespace {

// Offsets 0..21: the ten counters and the reserved word.
void writeCounters(ByteWriter& w, const TournamentHeader& h) {
  for (std::int16_t v : {h.playerCount, h.pairingCount, h.roundsCompleted, h.roundsPaired, h.withdrawnCount, h.byeCount,
                         h.byeListNext, h.resultsEntered, h.adjournedCount, h.lateEntryCount, h.reserved})
    w.int16(v);
}

void readCounters(ByteReader& r, TournamentHeader& h) {
  for (std::int16_t* v :
       {&h.playerCount, &h.pairingCount, &h.roundsCompleted, &h.roundsPaired, &h.withdrawnCount, &h.byeCount,
        &h.byeListNext, &h.resultsEntered, &h.adjournedCount, &h.lateEntryCount, &h.reserved})
    *v = r.int16();
}

constexpr std::size_t kFlagsOffset = 480;
constexpr int kShortHeaderByes = 36;  // the ByeList positions a 100-byte header holds

}  // namespace

void writeHeader(ByteWriter& w, const TournamentHeader& h) {
  std::size_t start = w.size();
  writeCounters(w, h);
  for (int i = 1; i <= kMaxByes; ++i) w.int16(h.byeList[std::size_t(i)]);
  w.int16(h.reenteredCount);
  w.int16(h.reenteredCountSaved);
  w.int16(h.reenteredSincePairing);
  w.zeros(kFlagsOffset - (w.size() - start));
  for (std::uint8_t f : h.flags) w.byte(f);
  w.zeros(kHeaderSize - (w.size() - start));
}

TournamentHeader readHeader(ByteReader& in) {
  ByteReader r = in.block(kHeaderSize);
  TournamentHeader h;
  readCounters(r, h);
  for (int i = 1; i <= kMaxByes; ++i) h.byeList[std::size_t(i)] = r.int16();
  h.reenteredCount = r.int16();
  h.reenteredCountSaved = r.int16();
  h.reenteredSincePairing = r.int16();
  r.skip(kFlagsOffset - r.position());
  for (std::uint8_t& f : h.flags) f = r.byte();
  return h;
}

TournamentHeader readShortHeader(ByteReader& in) {
  ByteReader r = in.block(kShortHeaderSize);
  TournamentHeader h;
  readCounters(r, h);
  for (int i = 1; i <= kShortHeaderByes; ++i) h.byeList[std::size_t(i)] = r.int16();
  for (std::size_t i = 0; i < 6; ++i) h.flags[i] = r.byte();
  return h;
}

namespace {
bool within(int v, int low, int high) { return v >= low && v <= high; }
}  // namespace

bool headerIsValid(const TournamentHeader& h, int pairingLines) {
  const int players = h.playerCount;
  const bool completionPending = h.flags[1] != 0;
  // Leaving the results screen raises roundsCompleted only while completion
  // is pending, so a pending completion needs an open round to complete.
  const bool roundsInOrder = within(h.roundsPaired, 0, kMaxRounds) && within(h.roundsCompleted, 0, h.roundsPaired) &&
                             (!completionPending || h.roundsCompleted < h.roundsPaired);
  // A withdrawal is not taken back by a re-entry, so the withdrawals may
  // outnumber the players only by the re-entries; and every re-entry follows
  // a withdrawal, so the players still withdrawn lie between none and all.
  const int reentries = h.reenteredCount + h.reenteredSincePairing;
  const bool countsFitThePlayers =
      within(h.reenteredCount, 0, kMaxPlayers) && within(h.reenteredSincePairing, 0, kMaxPlayers) &&
      within(h.reenteredCountSaved, 0, kMaxPlayers) && within(h.withdrawnCount - reentries, 0, players) &&
      within(h.byeCount, 0, std::min(players, kMaxByes)) && within(h.lateEntryCount, 0, kMaxPlayers) &&
      within(h.resultsEntered, 0, kMaxPairings);
  return within(players, 0, kMaxPlayers) && within(h.pairingCount, 0, std::min(pairingLines, kMaxPairings)) &&
         roundsInOrder && countsFitThePlayers && within(h.byeListNext, 0, kMaxByes + 1) &&
         within(h.adjournedCount, 0, kMaxAdjournments);
}

void applyHeader(const TournamentHeader& h, Tournament& t) {
  t.playerCount = h.playerCount;
  t.pairingCount = h.pairingCount;
  t.roundsCompleted = h.roundsCompleted;
  t.roundsPaired = h.roundsPaired;
  t.withdrawnCount = h.withdrawnCount;
  t.byeCount = h.byeCount;
  t.byeListNext = h.byeListNext;
  t.resultsEntered = h.resultsEntered;
  t.adjournedCount = h.adjournedCount;
  t.lateEntryCount = h.lateEntryCount;
  t.reservedHeaderWord = h.reserved;
  for (int i = 1; i <= kMaxByes; ++i) t.byeList[std::size_t(i)] = h.byeList[std::size_t(i)];
  t.reenteredCount = h.reenteredCount;
  t.reenteredCountSaved = h.reenteredCountSaved;
  t.reenteredSincePairing = h.reenteredSincePairing;
  t.roundComplete = h.flags[0] != 0;
  t.completionPending = h.flags[1] != 0;
  t.rosterSorted = h.flags[2] != 0;
  t.accelerated = h.flags[3] != 0;
  t.useBoardNumbers = h.flags[4] != 0;
  t.teamStyle = h.flags[5] != 0;
  t.doubleBlitz = h.flags[6] != 0;
  t.teamPairings = h.flags[7] != 0;
}

void readPairings(ByteReader& r, Tournament& t, int entries) {
  for (int i = 1; i <= entries; ++i) {
    Pairing& p = t.roundPairings[std::size_t(i)];
    p.white = r.int16();
    p.black = r.int16();
    p.board = r.int16();
  }
}

void readAdjournments(ByteReader& r, Tournament& t) {
  for (int i = 1; i <= kMaxAdjournments; ++i) {
    Adjournment& a = t.adjournments[std::size_t(i)];
    a.firstPlayer = r.int16();
    a.secondPlayer = r.int16();
    a.round = r.int16();
  }
}

// A stored rank must lie inside the player table, so that no reader of the
// tournament indexes past it; it need not name a registered player. The
// revision form stores an opponent as typed, even above the player count,
// and a deleted bye holder's rank could stay in the round lists of files
// written by older versions: such files are the director's and must load.
// An opponent of 0 or less stands for none, as everywhere else.
bool ranksAreValid(const Tournament& t) {
  auto rank = [](int v) { return within(v, 0, kMaxPlayers); };
  for (int p = 1; p <= t.playerCount; ++p)
    for (int r = 1; r <= kMaxRounds; ++r)
      if (t.at(p).round(r).opponent > kMaxPlayers) return false;
  for (int i = 1; i <= t.pairingCount; ++i) {
    const Pairing& g = t.roundPairings[std::size_t(i)];
    if (!rank(g.white) || !(g.black == kByeMarker || rank(g.black))) return false;
  }
  for (int i = 1; i < t.byeListNext; ++i)
    if (!rank(t.byeList[std::size_t(i)])) return false;
  for (int i = 1; i <= t.adjournedCount; ++i) {
    const Adjournment& a = t.adjournments[std::size_t(i)];
    if (!rank(a.firstPlayer) || !rank(a.secondPlayer) || !within(a.round, 0, kMaxRounds)) return false;
  }
  return true;
}

}  // namespace vk::files
