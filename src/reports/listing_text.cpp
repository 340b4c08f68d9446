#include "reports/listing_text.h"

#include <cstdio>

#include "model/player_text.h"
#include "screen/dialogs.h"

namespace vk::reports {

std::string paddedName(const Tournament& t, int rank, char fill) {
  std::string name = t.at(rank).name.str();
  if (name.size() < 20) name.append(20 - name.size(), fill);
  return name;
}

char colourLetter(int colour) {
  switch (colour) {
    case 1: return 'W';
    case -1: return 'B';
    case 10: return ' ';
    default: return '-';
  }
}

std::string teamCodeText(const PlayerRecord& p) { return normaliseTeamCode(p.teamCode.view()); }

std::string ratingText(const PlayerRecord& p) {
  if (p.rating > 0 && !isEstimated(p.status)) return number(p.rating, 4);
  return "unr.";
}

std::string number(long value, int width) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*ld", width, value);
  return buf;
}

std::string halfPoints(long halves, int width, int decimals) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%*.*f", width, decimals, double(halves) / 2.0);
  return buf;
}

bool isPlayedGame(char code) { return code == 'W' || code == 'D' || code == 'L' || code == '$' || code == '&'; }

std::string run(int count, char ch) { return count > 0 ? std::string(std::size_t(count), ch) : std::string(); }

void writeTitleLines(output::Listing& listing, const Tournament& t) {
  listing.line();
  listing.line();
  listing.line(screen::centreText(t.title.view()));
  listing.line();
}

}  // namespace vk::reports
