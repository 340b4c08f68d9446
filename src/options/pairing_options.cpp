#include "options/option_menus.h"
#include "screen/dialogs.h"
#include "screen/line_editor.h"

namespace vk::options {

namespace {

constexpr screen::LetterMenuLayout kPairingLayout{9, 19, 70, 24, screen::FrameStyle::DoubleVertical, 13, 20, 69};
constexpr std::int16_t kDefaultRatingDifferenceLimit = 100;

// A value of 0 comes only from a profile: byes then score nothing.
std::string byeValueState(int v) { return v == 1 ? "[HALF]" : v == 2 ? "[FULL]" : "[NONE]"; }

std::string strictnessState(int v) { return v == 2 ? "[STRICT]" : v == 1 ? "[MEDIUM]" : "[RELAXED]"; }

std::vector<screen::LetterEntry> pairingEntries(Session& s) {
  const Options& o = s.opt();
  return {{'B', "Default bye value  " + byeValueState(o.defaultByeValue)},
          {'L', "Ratings difference limit for improved colors  [" + std::to_string(o.ratingDifferenceLimit) + "]"},
          {'S', "Strictness for giving byes to unrated  " + strictnessState(o.byeStrictness)},
          {'T', "Team pairings/Regular pairings  " + std::string(s.t().teamPairings ? "[TEAM]" : "[REGULAR]")}};
}

}  // namespace

void pairingOptionsMenu(Session& s) {
  switch (screen::runLetterMenu(s.con(), kPairingLayout, pairingEntries(s))) {
    case key::Esc: s.messageLine = "Cancelled."; break;
    case 'B': toggleDefaultByeValue(s); break;
    case 'L': askRatingDifferenceLimit(s); break;
    case 'S': chooseByeStrictness(s); break;
    case 'T': toggleSwitch(s, s.t().teamPairings, kTeamPairingsSwitch); break;
    default: break;
  }
}

void toggleDefaultByeValue(Session& s) {
  screen::Console& con = s.con();
  std::int16_t& value = s.opt().defaultByeValue;
  screen::openPromptBox(con, value == 2 ? " Default bye is 1 point.  Press B again to make it half-point."
                                        : " Default bye is half-point.  Press B again to make it 1 point.");
  int key = readFoldedKey(con);
  con.setRegion(screen::regions::fullScreen);
  s.messageLine = kBlankMessage;
  if (key != 'B') {
    s.messageLine = "Cancelled.";
  } else if (value == 1) {
    value = 2;
    s.messageLine = "Default bye now set at a full point.";
  } else {
    value = 1;
    s.messageLine = "Default bye now set at half a point.";
  }
}

void askRatingDifferenceLimit(Session& s) {
  screen::Console& con = s.con();
  screen::writePromptLine(
      con, " Current limit is " + std::to_string(s.opt().ratingDifferenceLimit) + ".  Enter new limit: ");
  std::string value;
  screen::EditOptions edit;
  edit.maxLength = 4;
  edit.allowedChars = screen::digitChars;
  bool escaped = screen::editLine(con, value, edit) == screen::Decision::Cancelled;
  con.setRegion(screen::regions::fullScreen);
  long n = 0;
  if (escaped) {
    s.messageLine = "Cancelled.";
  } else if (screen::parseWholeNumber(value, n)) {
    s.opt().ratingDifferenceLimit = std::int16_t(n);
    s.messageLine = "Rating difference limit has been reset.";
  } else {
    s.opt().ratingDifferenceLimit = kDefaultRatingDifferenceLimit;
  }
}

void chooseByeStrictness(Session& s) {
  screen::Console& con = s.con();
  screen::writePromptLine(con, "       S - Strict     M - Medium (default)     R - Relaxed");
  showHint(con, "Pick one.");
  char key = screen::readMenuKey(con, "SMR", 0, true);
  con.setRegion(screen::regions::fullScreen);
  screen::clearPrompt(con);
  std::int16_t& strictness = s.opt().byeStrictness;
  switch (key) {
    case 'S':
      strictness = 2;
      s.messageLine = "Unrated now get byes only as a last resort.";
      break;
    case 'M':
      strictness = 1;
      s.messageLine = "Medium bye strictness set (USCF-recommended).";
      break;
    case 'R':
      strictness = 0;
      s.messageLine = "Unrated now able to receive byes.";
      break;
    default: s.messageLine = "Cancelled."; break;
  }
}

}  // namespace vk::options
