#pragma once
// The tournament details a rating report needs and the tournament file does
// not hold, kept beside the tournament file as `label = value` lines so the
// next export proposes them again.
#include <string>
#include <string_view>
#include <vector>

namespace vk::files {

struct ReportDetails {
  // Code page 437, as every text in memory.
  std::string city;
  std::string federation;  // three-letter code
  std::string startDate;   // YYYY/MM/DD
  std::string endDate;
  std::string chiefArbiter;
  int roundsPlanned = 0;  // 0 = not said
  std::vector<std::string> deputyArbiters;  // none empty
  std::vector<std::string> roundDates;      // [0] is round 1's; "" for a round without one, never the last
};

constexpr std::size_t kMaxDetailLength = 40;
constexpr std::size_t kMaxDeputyArbiters = 9;
// A date takes a round's block of the report file's columns.
constexpr std::size_t kMaxRoundDateLength = 10;
constexpr std::size_t kMaxRoundDates = 14;
// The rounds planned are typed and stored as at most two digits.
constexpr int kRoundsPlannedDigits = 2;
constexpr int kMaxRoundsPlanned = 99;

// "<stem>.trd"; "" for an unnamed tournament.
std::string reportDetailsFileName(const std::string& fileStem);

// UTF-8 lines "label = value", LF ends.
std::string encodeReportDetails(const ReportDetails& d);

// Unknown labels and lines without "=" are skipped, values are cut to
// kMaxDetailLength (a round's date to kMaxRoundDateLength), a rounds value
// that is no number 1..kMaxRoundsPlanned counts as not said; empty deputies
// and dates are none, and so are those beyond the most kept.
ReportDetails decodeReportDetails(std::string_view bytes);

}  // namespace vk::files
