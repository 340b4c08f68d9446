#include "web_dialogs/publish_web_pages.h"

#include <ctime>

#include "platform/file_system.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"
#include "web/site_writer.h"

namespace vk::web {

namespace {

constexpr int kNameColumn = 35;

// The folder, or "" when the director cancels.
std::string askFolder(Session& s) {
  screen::Console& con = s.con();
  screen::openPromptBox(con, " Enter folder for the web pages : ");
  con.gotoXY(kNameColumn, 1);
  std::string proposed = proposedFolder(s.t());
  std::string name = proposed;
  bool escaped = screen::editLine(con, name, screen::fileNameField(true));
  con.setRegion(screen::regions::fullScreen);
  if (escaped) return {};
  return name.empty() ? proposed : name;
}

// Pages already there, ours or another's, are only replaced when the
// director says so.
bool mayOverwrite(Session& s, const std::string& folder, const std::vector<Page>& pages) {
  bool occupied = false;
  for (const Page& page : pages) occupied = occupied || platform::fileExists(folder + "/" + page.fileName);
  if (!occupied) return true;
  screen::Console& con = s.con();
  con.setRegion(screen::regions::fullScreen);
  screen::ColourScope inQuestion(con, screen::highlighted);
  std::string what = holdsOurPages(folder) ? "Overwrite the web pages in " : "Overwrite the files in ";
  screen::showPrompt(con, screen::centreText(what + folder + " (y/n)?"));
  bool yes = screen::askYesNo(con);
  screen::clearPrompt(con);
  return yes;
}

}  // namespace

SiteSettings siteSettings(Session& s, const std::string& writtenOn) {
  SiteSettings settings;
  settings.tieBreakMethod = s.reports.tieBreakMethod;
  settings.crossTableSort = s.opt().crossTableSort;
  settings.playersPerTeam = s.reports.playersPerTeam;
  settings.writtenOn = writtenOn;
  return settings;
}

std::string writingDate() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M", &local);
  return buf;
}

Published publishWebPages(Session& s) {
  if (s.t().playerCount == 0) {
    s.messageLine = "No players registered.";
    return Published::NothingToPublish;
  }
  std::string folder = askFolder(s);
  if (folder.empty()) {
    s.messageLine = "Web pages cancelled.";
    return Published::Cancelled;
  }
  std::vector<Page> pages = buildSite(s.t(), siteSettings(s, writingDate()));
  if (!mayOverwrite(s, folder, pages)) {
    s.messageLine = "Web pages cancelled.";
    return Published::Cancelled;
  }
  WriteResult written = writeSite(folder, pages);
  switch (written.outcome) {
    case WriteOutcome::FolderFailed: s.messageLine = "Error creating folder."; return Published::Failed;
    case WriteOutcome::WriteFailed: s.messageLine = "Error writing to file."; return Published::Failed;
    case WriteOutcome::Ok: break;
  }
  s.messageLine = "Web pages written.";
  return Published::Written;
}

}  // namespace vk::web
