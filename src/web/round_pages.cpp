// The pairings of a round. The current round is taken from its pairing list
// in board order, as the printed pairings list shows it; earlier rounds only
// live in the players' round entries and are rebuilt from them.
#include <algorithm>
#include <string>
#include <vector>

#include "model/standings_table.h"
#include "web/html_text.h"
#include "web/page_parts.h"

namespace vk::web {

namespace {

constexpr int kBye = -1;

struct BoardLine {
  int board = 0;  // 0: none stored
  int white = 0;
  int black = 0;  // kBye for a bye line
  std::string whiteMark, blackMark;
  std::string note;
};

// The mark of the results screen for a number of half-points.
std::string markFor(int points) {
  switch (points) {
    case 4: return "2";
    case 3: return "&";
    case 2: return "1";
    case 1: return "\xAB";  // the one-half sign
    default: return "0";
  }
}

std::string markOf(char mark) { return std::string(1, mark == 0 ? ' ' : mark); }

bool isForfeit(char code) { return code == 'X' || code == 'F' || code == 'Z'; }

bool adjourned(const Tournament& t, int a, int b, int round) {
  for (int i = 1; i <= t.adjournedCount; ++i) {
    const Adjournment& j = t.adjournments[std::size_t(i)];
    if (j.round == round &&
        ((j.firstPlayer == a && j.secondPlayer == b) || (j.firstPlayer == b && j.secondPlayer == a)))
      return true;
  }
  return false;
}

std::string noteFor(const Tournament& t, int white, int black, int round) {
  if (black == kBye) return "";
  if (adjourned(t, white, black, round)) return "adjourned";
  if (isForfeit(t.at(white).round(round).resultCode)) return "forfeit";
  return "";
}

std::vector<BoardLine> currentRound(const Tournament& t) {
  std::vector<BoardLine> lines;
  int r = t.roundsPaired;
  for (int i = 1; i <= t.pairingCount; ++i) {
    const Pairing& p = t.roundPairings[std::size_t(i)];
    BoardLine line;
    line.board = t.useBoardNumbers && p.board > 0 ? p.board : 0;
    line.white = p.white;
    line.black = p.black == kByeMarker ? kBye : p.black;
    line.whiteMark = markOf(t.at(p.white).resultMark);
    if (line.black != kBye) line.blackMark = markOf(t.at(p.black).resultMark);
    line.note = noteFor(t, line.white, line.black, r);
    lines.push_back(line);
  }
  return lines;
}

int scoreBefore(const Tournament& t, int rank, int round) { return t.at(rank).cumulative[std::size_t(round - 1)]; }

// No board order is kept for an earlier round: its games are listed by the
// better score before the round, then by rank, and its byes last.
std::vector<BoardLine> earlierRound(const Tournament& t, int r) {
  std::vector<BoardLine> games, byes;
  for (int rank = 1; rank <= t.playerCount; ++rank) {
    const RoundEntry& e = t.at(rank).round(r);
    BoardLine line;
    line.white = rank;
    if (e.opponent > 0) {
      if (e.colour < 0 || (e.colour == 0 && e.opponent < rank)) continue;  // listed with the other player
      line.black = e.opponent;
      line.whiteMark = markFor(e.points);
      line.blackMark = markFor(t.at(e.opponent).round(r).points);
      line.note = noteFor(t, rank, e.opponent, r);
      games.push_back(line);
    } else if (e.resultCode == 'B' || e.resultCode == 'H' || (e.resultCode == 'U' && e.opponentRating != -1)) {
      line.black = kBye;
      line.whiteMark = markFor(e.points);
      byes.push_back(line);
    }
  }
  auto better = [&](const BoardLine& a, const BoardLine& b) {
    int sa = std::max(scoreBefore(t, a.white, r), scoreBefore(t, a.black, r));
    int sb = std::max(scoreBefore(t, b.white, r), scoreBefore(t, b.black, r));
    if (sa != sb) return sa > sb;
    return std::min(a.white, a.black) < std::min(b.white, b.black);
  };
  std::stable_sort(games.begin(), games.end(), better);
  games.insert(games.end(), byes.begin(), byes.end());
  return games;
}

std::string playerCell(const Tournament& t, const char* cls, int rank, int round) {
  const PlayerRecord& p = t.at(rank);
  std::string text = "<span class=\"rank\">" + std::to_string(rank) + "</span> <span class=\"name\">" +
                     htmlText(p.name.view()) + "</span>";
  if (t.teamStyle) text += " <span class=\"team\">(" + htmlText(p.teamCode.view()) + ")</span>";
  text += " <span class=\"info\"><span class=\"rating\">" + ratingFigure(p) + "</span> &middot; <span class=\"pts\">" +
          pointsText(scoreBefore(t, rank, round)) + "</span></span>";
  return cell(cls, text);
}

std::string boardRow(const Tournament& t, const BoardLine& line, int number, int round) {
  std::string row = "<tr>";
  row += cell("board", std::to_string(line.board > 0 ? line.board : number));
  row += playerCell(t, "white", line.white, round);
  if (line.black == kBye) {
    row += cell("result", htmlText(line.whiteMark));
    row += cell("black bye", "bye");
  } else {
    bool open = line.whiteMark == " " && line.blackMark == " ";
    row += cell("result", open ? "" : htmlText(line.whiteMark) + " &ndash; " + htmlText(line.blackMark));
    row += playerCell(t, "black", line.black, round);
  }
  row += cell("note", line.note);
  return row + "</tr>\n";
}

}  // namespace

std::string roundPage(const Tournament& t, const SiteSettings& settings, int round) {
  bool current = round == t.roundsPaired;
  std::vector<BoardLine> lines = current ? currentRound(t) : earlierRound(t, round);
  std::string page = pageStart(t, "Pairings for round " + std::to_string(round));
  if (current) {
    page += t.timeControls.view().empty() ? "" : "<p>Time controls : " + htmlText(t.timeControls.view()) + "</p>\n";
    page += round > t.roundsCompleted ? "<p class=\"state\">Results so far</p>\n"
                                      : "<p class=\"state\">Every result is in</p>\n";
  }
  page += "<div class=\"wide\"><table class=\"pairings\">\n";
  page += "<thead><tr><th>Board</th><th>White</th><th>Result</th><th>Black</th><th></th></tr></thead>\n<tbody>\n";
  int number = 0;
  for (const BoardLine& line : lines) page += boardRow(t, line, ++number, round);
  page += "</tbody></table></div>\n";
  return page + pageEnd(settings);
}

}  // namespace vk::web
