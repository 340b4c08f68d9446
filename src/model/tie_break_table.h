#pragma once
// The eight tie-break methods and everything that names them: the menu
// letter, the menu's name, the web pages' column label and how the value
// prints. Every screen, listing, page and file takes them from here; the
// letter is only for what the director types or a file stores.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vk {

// In the menu's order.
enum class TieBreakMethod : std::uint8_t {
  Rating,                 // N: no tie-break of its own, the rating decides
  Harkness,               // H
  ModifiedMedian,         // M
  Solkoff,                // S
  Cumulative,             // C
  AverageOpposition,      // A
  PerformanceOpposition,  // P
  OppositionCumulative,   // O
};

struct TieBreakInfo {
  TieBreakMethod method;
  char letter;
  std::string_view menuName;  // after the letter in the tie-break menu
  std::string_view name;      // what the standings are "ordered by"
  std::string_view label;     // the web pages' column; empty for N, which has the rating column
  bool wholePoints;           // printed rounded to whole points rather than with one decimal
};

constexpr std::array<TieBreakInfo, 8> kTieBreakTable{{
    {TieBreakMethod::Rating, 'N', "No tie breaks", "rating", "", false},
    {TieBreakMethod::Harkness, 'H', "Harkness/Median", "Harkness/Median", "Hark", false},
    {TieBreakMethod::ModifiedMedian, 'M', "Modified median", "Modified median", "MMed", false},
    {TieBreakMethod::Solkoff, 'S', "Solkoff", "Solkoff", "Solk", false},
    {TieBreakMethod::Cumulative, 'C', "Cumulative scores", "Cumulative scores", "Cum", false},
    {TieBreakMethod::AverageOpposition, 'A', "Average opposition", "Average opposition", "AvgO", true},
    {TieBreakMethod::PerformanceOpposition, 'P', "Performance ratings of opposition",
     "Performance ratings of opposition", "Perf", true},
    {TieBreakMethod::OppositionCumulative, 'O', "Opposition cumulative scores", "Opposition cumulative scores", "OCum",
     false},
}};

constexpr const TieBreakInfo& tieBreakInfo(TieBreakMethod m) { return kTieBreakTable[std::size_t(m)]; }
constexpr char tieBreakLetter(TieBreakMethod m) { return tieBreakInfo(m).letter; }

// The method of a letter (upper case), or nothing for any other byte.
[[nodiscard]] std::optional<TieBreakMethod> tieBreakFromLetter(char letter);

}  // namespace vk
