// The profile writer and the name prompt it shares with the menu's reader.
#include <vector>

#include "files/options_profile.h"
#include "platform/cp437.h"
#include "platform/file_system.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::files {

namespace {

const char* onOff(bool on) { return on ? "ON" : "OFF"; }

const char* byeValueText(int v) { return v == 0 ? "0" : v == 1 ? "1/2" : "1"; }

const char* strictnessText(int v) { return v == 0 ? "RELAXED" : v == 1 ? "MEDIUM" : "STRICT"; }

const char* crossTableSortText(int v) { return v == 1 ? "ALPHA" : v == 2 ? "RANK" : "PAIR"; }

struct ProfileLine {
  const char* label;
  std::string value;
};

std::vector<ProfileLine> profileLines(const Options& o, const Tournament& t) {
  using namespace screen;
  const ColourSettings& c = o.colours;
  auto n = [](int v) { return std::to_string(v); };
  return {
      {"Rating difference limit = ", n(o.ratingDifferenceLimit)},
      {"Default bye value = ", byeValueText(o.defaultByeValue)},
      {"Bye strictness = ", strictnessText(o.byeStrictness)},
      {"Cross table lines = ", onOff(o.crossTableLines)},
      {"Extra spacing = ", onOff(o.extraSpacing)},
      {"Numbering mode = ", std::string(o.pairNumbering ? "PAIR" : "RANK") + " NUMBERS"},
      {"Auto-resort mode = ", onOff(o.autoResort)},
      {"Tournament title = ", std::string(t.title.view())},
      {"Time controls = ", std::string(t.timeControls.view())},
      {"Page ejection = ", onOff(o.pageEject)},
      {"Lines per page = ", n(o.linesPerPage)},
      {"Cross table sort = ", crossTableSortText(o.crossTableSort)},
      {"Normal text color = ", n(c.of(normal).foreground)},
      {"Normal background color = ", n(c.of(normal).background)},
      {"Highlighted text color = ", n(c.of(highlighted).foreground)},
      {"Highlighted background color = ", n(c.of(highlighted).background)},
      {"Header text color = ", n(c.of(header).foreground)},
      {"Header background color = ", n(c.of(header).background)},
      {"Warning text color = ", n(c.of(warning).foreground)},
      {"Warning background color = ", n(c.of(warning).background)},
  };
}

bool mayOverwriteProfile(Session& s, const std::string& name) {
  if (!platform::fileExists(name)) return true;
  screen::writePromptLine(s.con(), "  Overwrite old " + name + " (y/n)?");
  bool yes = screen::askYesNo(s.con());
  s.con().setRegion(screen::regions::fullScreen);
  return yes;
}

}  // namespace

std::string askProfileName(Session& s) {
  screen::Console& con = s.con();
  std::string name;
  screen::openPromptBox(con, "  Enter the profile file name: ");
  bool escaped = screen::editLine(con, name, screen::fileNameField(true));
  con.setRegion(screen::regions::fullScreen);
  if (escaped || name.empty()) {
    s.messageLine = "Cancelled.";
    return {};
  }
  return name;
}

std::string optionsProfileText(const Options& options, const Tournament& t) {
  std::string text;
  for (const ProfileLine& line : profileLines(options, t)) text += line.label + line.value + "\r\n";
  return text;
}

void writeOptionsProfile(Session& s) {
  std::string name = askProfileName(s);
  if (name.empty()) return;
  if (!mayOverwriteProfile(s, name)) {
    s.messageLine = "Cancelled.";
    return;
  }
  std::string bytes = platform::cp437ToTextFile(optionsProfileText(s.opt(), s.t()), s.textFiles);
  switch (platform::writeFileAtomically(name, bytes)) {
    case platform::WriteResult::OpenFailed: s.messageLine = "Error opening file."; return;
    // A short write must not pass for a saved profile; the old file stays.
    case platform::WriteResult::WriteFailed: s.messageLine = "Error writing to file."; return;
    case platform::WriteResult::Ok: return;
  }
}

}  // namespace vk::files
