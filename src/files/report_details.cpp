#include "files/report_details.h"

#include <algorithm>
#include <array>

#include "platform/cp437.h"

namespace vk::files {

namespace {

struct Field {
  const char* label;
  std::string ReportDetails::*text;
};

constexpr const char* kRoundsLabel = "rounds planned";

const std::array<Field, 5> kFields{{
    {"city", &ReportDetails::city},
    {"federation", &ReportDetails::federation},
    {"start date", &ReportDetails::startDate},
    {"end date", &ReportDetails::endDate},
    {"chief arbiter", &ReportDetails::chiefArbiter},
}};

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

int parseRounds(std::string_view v) {
  if (v.empty() || v.size() > std::size_t(kRoundsPlannedDigits)) return 0;
  int n = 0;
  for (char c : v) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

std::string reportDetailsFileName(const std::string& fileStem) {
  return fileStem.empty() ? std::string() : fileStem + ".trd";
}

std::string encodeReportDetails(const ReportDetails& d) {
  std::string out;
  for (const Field& f : kFields) out += std::string(f.label) + " = " + platform::cp437ToUtf8(d.*f.text) + "\n";
  out += std::string(kRoundsLabel) + " = " + (d.roundsPlanned > 0 ? std::to_string(d.roundsPlanned) : "") + "\n";
  return out;
}

ReportDetails decodeReportDetails(std::string_view bytes) {
  ReportDetails d;
  std::string text = platform::textFileToCp437(bytes);
  // A NUL is written as the blank it shows as, so it reads as one.
  std::replace(text.begin(), text.end(), '\0', ' ');
  std::string_view rest = text;
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view label = trimmed(line.substr(0, eq));
    // Trimmed again after the cut, which may end on a blank the next reading would drop.
    std::string_view value = trimmed(trimmed(line.substr(eq + 1)).substr(0, kMaxDetailLength));
    if (label == kRoundsLabel) d.roundsPlanned = parseRounds(value);
    for (const Field& f : kFields)
      if (label == f.label) d.*f.text = std::string(value);
  }
  return d;
}

}  // namespace vk::files
