#include "exchange/trf_commands.h"

#include <cstdio>
#include <memory>

#include "files/file_names.h"
#include "files/tournament_file.h"
#include "files/trf.h"
#include "platform/file_system.h"

namespace vk::exchange {

namespace {

std::unique_ptr<Tournament> freshTournament() {
  auto t = std::make_unique<Tournament>();
  resetTournamentData(*t, 0);
  return t;
}

CommandOutcome failed(const std::string& message) { return {1, message}; }

CommandOutcome written(const std::string& name, platform::WriteResult result) {
  switch (result) {
    case platform::WriteResult::OpenFailed: return failed("cannot create " + name + ".");
    case platform::WriteResult::WriteFailed: return failed("error writing to " + name + ".");
    case platform::WriteResult::Ok: break;
  }
  return {0, {}};
}

}  // namespace

files::ReportDetails readDetailsBeside(const std::string& detailsFile) {
  if (detailsFile.empty() || !platform::fileExists(detailsFile)) return {};
  std::optional<std::string> bytes = platform::readFileStart(detailsFile, 4096);
  return bytes ? files::decodeReportDetails(*bytes) : files::ReportDetails{};
}

CommandOutcome exportTrfCommand(const std::string& tournamentFile, const std::string& out,
                                TieBreakMethod tieBreakMethod) {
  auto t = std::make_unique<Tournament>();
  switch (files::loadTournamentFile(tournamentFile, *t)) {
    case files::LoadOutcome::Unreadable: return failed("cannot read " + tournamentFile + ".");
    case files::LoadOutcome::Refused: return failed(tournamentFile + " is not a tournament file.");
    case files::LoadOutcome::Ok: break;
  }
  if (!files::canExportTrf(*t)) return failed(std::string(kDoubleBlitzRefusal));
  files::ReportDetails details = readDetailsBeside(files::reportDetailsFileName(t->fileStem));
  std::string report = *files::encodeTrf(*t, details, tieBreakMethod);
  if (out == "-") {
    if (std::fwrite(report.data(), 1, report.size(), stdout) != report.size() || std::fflush(stdout) != 0)
      return failed("error writing to standard output.");
    return {0, "report file written."};
  }
  CommandOutcome o = written(out, platform::writeFileAtomically(out, report));
  if (o.exitCode == 0) o.message = "report file written to " + out + ".";
  return o;
}

CommandOutcome importTrfCommand(const std::string& reportFile, const std::string& tournamentFile) {
  std::optional<std::string> bytes = platform::readFileStart(reportFile, files::kLongestTrf);
  if (!bytes) return failed("cannot read " + reportFile + ".");
  std::unique_ptr<Tournament> t = freshTournament();
  files::TrfImport read = files::decodeTrf(*bytes, *t);
  if (!read.ok) return failed(reportFile + ": " + read.error);
  if (t->playerCount == 0) return failed(reportFile + " holds no player line.");
  files::splitFileName(*t, tournamentFile);
  t->dataSaved = true;
  CommandOutcome o =
      written(tournamentFile, platform::writeFileAtomically(tournamentFile, files::encodeTournament(*t)));
  if (o.exitCode != 0) return o;
  o.message =
      std::to_string(t->playerCount) + " players through " + std::to_string(t->roundsCompleted) + " round(s) read in.";
  if (read.idsLeftOut > 0) o.message += " " + std::to_string(read.idsLeftOut) + " ID(s) too long left out.";
  return o;
}

}  // namespace vk::exchange
