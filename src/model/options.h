#pragma once
// The director's preferences: not part of the tournament, not reset with it.
#include <array>
#include <cstdint>
#include <string>

#include "model/colour_settings.h"
#include "model/tie_break_table.h"

namespace vk {

// The cross table's order; the numbers are the option's stored values.
enum class CrossTableOrder : std::int16_t { PairNumbers = 0, Alphabetical = 1, Standings = 2 };

struct Options {
  std::int16_t ratingDifferenceLimit = 100;
  std::int16_t defaultByeValue = 2;  // 2 full point, 1 half point, 0 none
  std::int16_t byeStrictness = 1;    // 0 relaxed, 1 medium, 2 strict
  bool autoResort = true;
  bool teamTotals = false;
  bool pairNumbering = false;
  bool extraSpacing = false;
  bool crossTableLines = false;
  bool pageEject = false;
  std::int16_t linesPerPage = 66;
  std::int16_t usableLines = 61;
  CrossTableOrder crossTableSort = CrossTableOrder::PairNumbers;
  ColourSettings colours;

  void setLinesPerPage(std::int16_t n) {
    linesPerPage = n;
    usableLines = std::int16_t(n - 5);
  }
};

// Players per team that counts every player of the team: more than any team
// can field, so the team totals never stop early.
constexpr std::int16_t kWholeTeam = 600;

// The listings' choices, kept between requests.
struct ReportState {
  TieBreakMethod tieBreakMethod = TieBreakMethod::Rating;
  bool tieBreaksShown = false;
  bool sortByTeam = false;
  std::int16_t playersPerTeam = kWholeTeam;
};

// Names most recently saved or typed at the retrieve prompt, newest first.
struct RecentFileNames {
  std::array<std::string, 10> name{};
  int count = 0;
  void remember(const std::string& n);
};

Options optionDefaults(const DisplayPalette& palette);

}  // namespace vk
