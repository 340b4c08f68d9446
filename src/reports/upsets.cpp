// Best upsets: points won against higher-rated opponents, weighted by the
// rating difference.
#include <cstdio>
#include <utility>

#include "output/destination.h"
#include "reports/listing_text.h"
#include "reports/report_driver.h"
#include "reports/side_reports.h"
#include "screen/dialogs.h"

namespace vk::reports {

using namespace screen;

namespace {

bool isRated(const PlayerRecord& p) { return p.rating > 0 && !isEstimated(p.status); }

// The game's points as a multiple of the rating difference.
double pointsFactor(char code) {
  switch (code) {
    case 'W': return 1.0;
    case 'D': return 0.5;
    case '&': return 1.5;
    case '$': return 2.0;
    default: return 0.0;
  }
}

std::string upsetText(double value, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*.1f", width, value);
  return buf;
}

const char* upsetKind(bool individualUpsets) {
  return individualUpsets ? "Best Individual Upsets" : "Best Cumulative Upsets";
}

std::string upsetRow(const Tournament& t, const UpsetStandings& upsets, int position, int ratingGap, int width) {
  int rank = upsets.order[std::size_t(position)];
  return number(position, 3) + " " + paddedName(t, rank, '.') + "." + ratingColumn(t.at(rank), ratingGap) +
         upsetText(upsets.points[std::size_t(rank)], width);
}

bool hasListableData(const Tournament& t) { return t.playerCount > 0 && t.roundsCompleted > 0; }

}  // namespace

double gameUpsetPoints(const Tournament& t, int rank, int round) {
  const PlayerRecord& p = t.at(rank);
  const RoundEntry& e = p.round(round);
  if (!isRated(p) || e.opponent <= 0 || e.opponentRating <= p.rating) return 0.0;
  if (isEstimated(t.at(e.opponent).status)) return 0.0;
  return double(e.opponentRating - p.rating) * pointsFactor(e.resultCode);
}

UpsetPoints computeCumulativeUpsets(const Tournament& t) {
  UpsetPoints upsets(std::size_t(kMaxPlayers + 1), 0.0);
  for (int i = 1; i <= t.playerCount; ++i)
    for (int r = 1; r <= t.roundsCompleted; ++r) upsets[std::size_t(i)] += gameUpsetPoints(t, i, r);
  return upsets;
}

UpsetPoints computeBestUpsets(const Tournament& t) {
  UpsetPoints upsets(std::size_t(kMaxPlayers + 1), 0.0);
  for (int i = 1; i <= t.playerCount; ++i)
    for (int r = 1; r <= t.roundsCompleted; ++r) {
      double game = gameUpsetPoints(t, i, r);
      if (game > upsets[std::size_t(i)]) upsets[std::size_t(i)] = game;
    }
  return upsets;
}

StandingsOrder sortByUpsets(const Tournament& t, const UpsetPoints& upsets) {
  StandingsOrder order{};
  for (int i = 1; i <= kMaxPlayers; ++i) order[std::size_t(i)] = std::int16_t(i);
  if (t.roundsCompleted == 0) return order;
  auto fewer = [&](int a, int b) {
    return upsets[std::size_t(order[std::size_t(a)])] < upsets[std::size_t(order[std::size_t(b)])];
  };
  int n = t.playerCount;
  for (int gap = n / 2; gap > 0; gap /= 2)
    for (int k = gap + 1; k <= n; ++k)
      for (int j = k - gap; j > 0 && fewer(j, j + gap); j -= gap)
        std::swap(order[std::size_t(j)], order[std::size_t(j + gap)]);
  return order;
}

int listedUpsetCount(const Tournament& t, const UpsetStandings& upsets) {
  int count = 0;
  while (count < 10 && count < t.playerCount && upsets.points[std::size_t(upsets.order[std::size_t(count + 1)])] > 0.0)
    ++count;
  return count;
}

void showUpsetStandings(Session& s, const UpsetStandings& upsets, bool individualUpsets) {
  const Tournament& t = s.t();
  if (!hasListableData(t)) return;
  Console& con = s.con();
  con.setRegion(regions::fullScreen);
  con.selectColourRole(normal);
  con.clearScreen();
  {
    ColourScope inHeader(con, header);
    showAt(con, centreText(upsetKind(individualUpsets)), 1, 1);
    con.writeAt(20, 7, "     Name                 rtng  upset pnts");
  }
  drawFrame(con, 20, 8, 61, 19, FrameStyle::Single);
  int listed = listedUpsetCount(t, upsets);
  for (int position = 1; position <= listed; ++position)
    con.writeAt(21, 8 + position, upsetRow(t, upsets, position, 3, 7));
  {
    ColourScope inHeader(con, header);
    showPrompt(con, centreText("ESC - Main menu"));
    con.hideCursor();
    while (readMenuKey(con, "", 0) != key::Esc) {
    }
  }
  s.messageLine = kBlankMessage;
}

void dumpUpsets(Session& s, output::ReportFile& out, const UpsetStandings& upsets, bool individualUpsets) {
  const Tournament& t = s.t();
  if (!hasListableData(t)) {
    out.close();
    return;
  }
  output::Listing listing = startDump(s, out);
  listing.line();
  listing.line();
  listing.line(centreText(t.title.str() + " " + upsetKind(individualUpsets)));
  listing.line();
  listing.line();
  listing.line("    Name                 rtng  upset pnts.");
  listing.line();
  int listed = listedUpsetCount(t, upsets);
  for (int position = 1; position <= listed; ++position) {
    if (listing.aborted()) return finishDump(s, out, true);
    listing.line(upsetRow(t, upsets, position, 4, 6));
    if (s.opt().extraSpacing) listing.line();
  }
  finishDump(s, out, false);
}

void showUpsets(Session& s, bool individualUpsets) {
  UpsetStandings upsets;
  auto prepare = [&](Session& session) {
    upsets.points = individualUpsets ? computeBestUpsets(session.t()) : computeCumulativeUpsets(session.t());
    upsets.order = sortByUpsets(session.t(), upsets.points);
  };
  runReport(
      s, [&](Session& session) { showUpsetStandings(session, upsets, individualUpsets); },
      [&](Session& session, output::ReportFile& out) { dumpUpsets(session, out, upsets, individualUpsets); }, prepare);
}

}  // namespace vk::reports
