#pragma once
// One run of the program: the tournament, the options, the screen and the
// keyboard, passed explicitly to every operation.
#include <array>
#include <memory>
#include <random>
#include <string>

#include "platform/cp437.h"
#include "platform/keys.h"
#include "platform/printer.h"
#include "platform/video_buffer.h"
#include "screen/console.h"
#include "shell/options.h"
#include "shell/tournament.h"

namespace vk {

// State the listings keep between requests.
struct ReportState {
  char tieBreakMethod = 'N';
  bool tieBreaksShown = false;
  bool sortByTeam = false;
  std::int16_t playersPerTeam = 600;  // 600 stands for the whole team
};

// A member of the club list.
struct ClubEntry {
  std::string name;         // up to 20
  std::int16_t rating = 0;  // 0 unrated; negative: an estimated rating of its absolute value
  std::string memberId;     // 8, blank-padded
  std::string memo;         // up to 16
  std::string club;         // up to 20
  std::string teamCode;     // up to 3, as the file has it
  char computerCode = 'Y';  // Y plays computers, N refuses them, C is one
  bool registered = false;  // registered from the list during this run
};

constexpr int kMaxClubMembers = 60;

struct ClubList {
  std::array<ClubEntry, kMaxClubMembers + 1> member{};  // positions 1..count
  int count = 0;
};

// The main menu's state between keys.
struct MenuState {
  int menuIndex = 0;  // the highlighted entry, 0..15
  bool quitRequested = false;
  bool menuRedraw = false;
  bool coloursChanged = false;  // the saved copy below has old colours: draw afresh
  screen::Console::SavedRows menuScreenCopy{};
};

class Session {
 public:
  Session(platform::KeySource& keys, platform::Display& display, platform::Printer& printer,
          std::uint32_t seed = std::random_device{}());

  Tournament& t() { return *tournament_; }
  const Tournament& t() const { return *tournament_; }
  Options& opt() { return options_; }
  screen::Console& con() { return console_; }
  platform::Printer& printer() { return printer_; }

  std::string messageLine = kBlankMessage;
  bool cancelFlag = false;  // set by the destination and standings questions
  ReportState reports;
  RecentFileNames recentFiles;
  screen::DisplayPalette palette;
  int rosterPage = 1;
  platform::TextEncoding textFiles = platform::TextEncoding::Utf8;  // --cp437 writes raw code page 437
  MenuState menu;
  // The club list outlives the visits to its screen; the loaded and changed
  // flags live with the tournament, whose reset clears them.
  ClubList clubList;
  std::string clubFileName;  // up to 64
  bool clubListUnavailable = false;
  bool clubReadFailed = false;

  // A fresh coin toss: 0 or 1.
  int randomBit() { return int(rng_() & 1u); }
  std::mt19937& rng() { return rng_; }

  // Empties the tournament and sets the message line to blanks.
  void resetTournament();

 private:
  std::unique_ptr<Tournament> tournament_;
  Options options_;
  platform::Printer& printer_;
  screen::Console console_;
  std::mt19937 rng_;
};

}  // namespace vk
