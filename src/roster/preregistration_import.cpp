#include <new>
#include <string>

#include "files/preregistration.h"
#include "platform/file_system.h"
#include "roster/roster_screen.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::roster {

namespace {

// The file name, or an empty text when the director gave none.
std::string askFileName(Session& s) {
  auto& con = s.con();
  con.setRegion(screen::regions::fullScreen);
  screen::showAt(con, "        Enter name of pre-registration file: ", 1, screen::messageRow, screen::highlighted);
  con.gotoXY(46, screen::messageRow);
  std::string name;
  const screen::EditOptions options = screen::fileNameField(true);
  if (screen::editLine(con, name, options) == screen::Decision::Cancelled) name.clear();
  return name;
}

void replaceTournament(Session& s, const files::PreRegistration& read) {
  s.emptyTournament();
  Tournament& t = s.t();
  for (std::size_t k = 0; k < read.players.size(); ++k) t.at(int(k) + 1) = read.players[k];
  t.playerCount = std::int16_t(read.players.size());
}

}  // namespace

ImportOutcome importPreRegistration(Session& s) {
  const std::string name = askFileName(s);
  if (name.empty()) {
    showFootMessage(s, kBlankMessage);
    return ImportOutcome::Cancelled;
  }
  std::optional<std::string> bytes;
  if (platform::fileReadable(name)) bytes = platform::readWholeFile(name);
  if (!bytes) {
    footMessagePause(s, "Cannot find " + name + ".  Press any key.");
    return ImportOutcome::NothingRead;
  }
  try {
    const files::PreRegistration read = files::readPreRegistration(*bytes);
    replaceTournament(s, read);
    if (read.badRatingEntry > 0) {
      footMessagePause(
          s, "Error reading file.  Bad rating at entry " + std::to_string(read.badRatingEntry) + ".  Press any key.",
          screen::warning);
      return ImportOutcome::Replaced;
    }
  } catch (const std::bad_alloc&) {
    s.emptyTournament();
    footMessagePause(s, "Not enough memory.  Press any key.", screen::warning);
    return ImportOutcome::Replaced;
  }
  footMessagePause(s, std::to_string(s.t().playerCount) + " players read in.  Press any key.");
  return ImportOutcome::Replaced;
}

}  // namespace vk::roster
