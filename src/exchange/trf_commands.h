#pragma once
// The report file from the command line, without a terminal: each command
// returns its exit status and the one line it has to say.
#include <string>
#include <string_view>

#include "files/report_details.h"
#include "model/tie_break_table.h"

namespace vk::exchange {

constexpr std::string_view kDoubleBlitzRefusal = "A double-blitz tournament cannot go into a report file.";

// The details kept by the last export, or none when there is no such file.
files::ReportDetails readDetailsBeside(const std::string& detailsFile);

struct CommandOutcome {
  int exitCode;  // 0 done, 1 failed
  std::string message;
};

// `--export-trf`: the report of a tournament file, written to `out` or, for
// "-", to standard output; the places by `tieBreakMethod`.
CommandOutcome exportTrfCommand(const std::string& tournamentFile, const std::string& out,
                                TieBreakMethod tieBreakMethod);

// `--import-trf`: a report file read in and saved as a tournament file.
CommandOutcome importTrfCommand(const std::string& reportFile, const std::string& tournamentFile);

}  // namespace vk::exchange
