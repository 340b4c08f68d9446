#pragma once
// The web pages for the players: an index, one page per paired round, the
// standings, the cross table and the team standings, with one stylesheet.
// Pure: from the tournament to bytes; writing them is site_writer.h's.
#include <string>
#include <vector>

#include "model/tournament.h"

namespace vk::web {

// What the director chose elsewhere that the pages follow.
struct SiteSettings {
  char tieBreakMethod = 'N';  // the method chosen last; N: score, then rating
  int crossTableSort = 0;     // the cross-table option
  int playersPerTeam = 600;   // 600 stands for the whole team
  std::string writtenOn;      // the date of writing, as the footer shows it
};

struct Page {
  std::string fileName;
  std::string bytes;  // UTF-8
};

// Index first, then the rounds from the current one back, the standings,
// the cross table, the team standings when there are team codes, and
// "style.css". The tournament is not changed: the orders and tie-breaks are
// worked out on a copy.
std::vector<Page> buildSite(const Tournament& t, const SiteSettings& settings);

// The stylesheet every page links to.
std::string styleSheet();

// The marker every page carries, by which a folder is known to hold pages
// of this program.
extern const char* const kGeneratorMark;

}  // namespace vk::web
