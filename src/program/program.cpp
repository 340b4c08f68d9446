#include "program/program.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "exchange/export_formats.h"
#include "file_dialogs/files_entries.h"
#include "files/rescue.h"
#include "options/profile_dialogs.h"
#include "platform/file_system.h"
#include "platform/printer.h"
#include "platform/script_keys.h"
#include "platform/signals.h"
#include "platform/terminal.h"
#include "program/main_menu.h"
#include "session/session.h"

namespace vk {

namespace {

constexpr const char* kVersion = "Veskarot 6.0";

void printUsage() {
  std::printf(
      "Usage: veskarot [--keys FILE [--screen-out FILE] [--seed N]] [--cp437] [--help] [--version]\n"
      "       veskarot --publish TOURNAMENT.reg FOLDER\n"
      "       veskarot --export-trf TOURNAMENT.reg OUT.trf [--tie-break LETTER]\n"
      "       veskarot --import-trf IN.trf OUT.reg\n"
      "\n"
      "A tournament director for chess tournaments under the Swiss system.\n"
      "Without options it runs in the terminal (at least 80 x 25).\n"
      "\n"
      "  --keys FILE        read the keys from a key script instead of the keyboard\n"
      "  --screen-out FILE  with --keys: write the final screen (and every <snap>) to FILE\n"
      "  --seed N           seed the random generator (the first-round coin toss)\n"
      "  --cp437            write text files in code page 437 instead of UTF-8\n"
      "  --publish TOURNAMENT.reg FOLDER\n"
      "                     write the players' web pages of the tournament to FOLDER\n"
      "                     (created when missing) and end, without a terminal\n"
      "  --help             show this text\n"
      "  --version          show the version\n"
      "  --export-trf TOURNAMENT OUT  write the tournament's report file (TRF) to OUT\n"
      "                     (- for standard output), with the details kept by the\n"
      "                     last export; no terminal needed\n"
      "  --tie-break LETTER with --export-trf: the tie-break of the places, one of\n"
      "                     N H M S C A P O as in the standings (N by default)\n"
      "  --import-trf IN OUT  read a report file (TRF) and save it as tournament OUT\n"
      "\n"
      "Environment:\n"
      "  %s   the printer: a device or file that printed listings and\n"
      "                     form feeds are written to (e.g. /dev/usb/lp0). Unset: the\n"
      "                     print spooler's lp command, when it is installed and has\n"
      "                     a destination (a system default, LPDEST or PRINTER).\n"
      "  NO_COLOR           when set (not empty): the monochrome colours.\n"
      "\n"
      "Key scripts: text is typed as it stands, line ends type nothing; <Name> is a key,\n"
      "<Name*N> repeats it, << types '<', <# text> is a comment, <snap> saves the screen,\n"
      "<ahead> makes the next key typed ahead, <hold> waits for a signal.\n"
      "Exit status with --keys: 0 ended by itself, 3 script used up, 2 bad script.\n"
      "Key names:",
      platform::kPrinterVariable);
  int n = 0;
  for (const auto& k : platform::keyNames()) std::printf("%s<%s>", n++ % 10 == 0 ? "\n  " : " ", k.name);
  std::printf("\n");
}

struct Arguments {
  std::string keysFile;
  std::string screenOut;
  bool haveSeed = false;
  std::uint32_t seed = 0;
  bool cp437 = false;
  std::map<std::string, exchange::CommandArguments> verbs;  // by verb; a later one replaces an earlier
  std::optional<TieBreakMethod> tieBreak;

  // The verb to run: the first one given a first name, in the table's order.
  const exchange::ExportFormat* command() const {
    for (const exchange::ExportFormat& f : exchange::exportFormats())
      if (auto given = verbs.find(f.verb); given != verbs.end() && !given->second.from.empty()) return &f;
    return nullptr;
  }
  exchange::CommandArguments commandArguments() const {
    exchange::CommandArguments given = verbs.at(command()->verb);
    given.tieBreak = tieBreak;
    return given;
  }
};

// The two names after an export verb; false when they are missing.
bool takeTwoNames(int argc, char** argv, int& i, exchange::CommandArguments& names) {
  if (i + 2 >= argc) return false;
  names.from = argv[++i];
  names.to = argv[++i];
  return true;
}

// "N H M S C A P O"
std::string tieBreakLetters() {
  std::string letters;
  for (const TieBreakInfo& info : kTieBreakTable) letters += std::string(letters.empty() ? "" : " ") + info.letter;
  return letters;
}

constexpr int kExitScriptUsedUp = 3;

// Returns -1 to go on, or an exit code.
int parseArguments(int argc, char** argv, Arguments& a) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      printUsage();
      return 0;
    }
    if (arg == "--version") {
      std::printf("%s\n", kVersion);
      return 0;
    }
    if (arg == "--cp437") {
      a.cp437 = true;
      continue;
    }
    if (arg == "--seed" && i + 1 < argc) {
      char* end = nullptr;
      unsigned long v = std::strtoul(argv[++i], &end, 10);
      if (!end || *end != 0) {
        std::fprintf(stderr, "veskarot: --seed needs a number\n");
        return 2;
      }
      a.haveSeed = true;
      a.seed = std::uint32_t(v);
      continue;
    }
    if (const exchange::ExportFormat* f = exchange::findVerb(arg); f && !f->wholeCommandLine) {
      if (takeTwoNames(argc, argv, i, a.verbs[f->verb])) continue;
      std::fprintf(stderr, "veskarot: %s %s\n", f->verb, f->namesMissing);
      return 2;
    }
    if (arg == "--tie-break" && i + 1 < argc) {
      std::string letter = argv[++i];
      if (letter.size() == 1)
        a.tieBreak = tieBreakFromLetter(char(std::toupper(static_cast<unsigned char>(letter[0]))));
      if (a.tieBreak) continue;
      std::fprintf(stderr, "veskarot: --tie-break takes one of %s\n", tieBreakLetters().c_str());
      return 2;
    }
    if ((arg == "--keys" || arg == "--screen-out") && i + 1 < argc) {
      (arg == "--keys" ? a.keysFile : a.screenOut) = argv[++i];
      continue;
    }
    if (arg == "--seed" || arg == "--keys" || arg == "--screen-out")
      std::fprintf(stderr, "veskarot: %s needs a value\n", arg.c_str());
    else std::fprintf(stderr, "veskarot: unknown option %s (try --help)\n", arg.c_str());
    return 2;
  }
  if (a.tieBreak && !(a.command() && a.command()->takesTieBreak)) {
    std::fprintf(stderr, "veskarot: --tie-break needs --export-trf\n");
    return 2;
  }
  if (!a.screenOut.empty() && a.keysFile.empty()) {
    std::fprintf(stderr, "veskarot: --screen-out needs --keys\n");
    return 2;
  }
  return -1;
}

void writeScreen(Session& s, const std::string& path) {
  if (path.empty()) return;
  std::ofstream out(path, std::ios::binary | std::ios::app);
  out << s.con().screenText();
}

// Runs the session until the director quits or the keys run out.
int runSession(Session& s, const Arguments& a) {
  try {
    if (!showTitleScreen(s)) {
      writeScreen(s, a.screenOut);
      return 0;
    }
    options::readStartupProfile(s);
    file_dialogs::announceRescueFile(s);
    runMainMenu(s);
  } catch (const platform::EndOfKeys&) {
    // The program asked for a key the script does not have.
    writeScreen(s, a.screenOut);
    return kExitScriptUsedUp;
  } catch (const platform::Terminated& t) {
    if (!s.t().dataSaved && s.t().playerCount > 0) {
      files::Rescue rescued = files::rescueUnsavedData(s.t());
      platform::restoreTerminal();
      if (!rescued.file.empty()) std::fprintf(stderr, "veskarot: unsaved data written to %s\n", rescued.file.c_str());
      else if (rescued.wouldNotReadBack)
        std::fprintf(stderr, "veskarot: unsaved data not written: the tournament would not read back\n");
      else std::fprintf(stderr, "veskarot: unsaved data could not be written anywhere\n");
    }
    writeScreen(s, a.screenOut);
    return 128 + t.signal;
  }
  writeScreen(s, a.screenOut);
  return 0;
}

// The export verbs run without a terminal and say one line.
int finishCommand(const exchange::CommandOutcome& o) {
  std::fprintf(stderr, "veskarot: %s\n", o.message.c_str());
  return o.exitCode;
}

// A verb that is the whole command line, as `--publish TOURNAMENT.reg FOLDER`;
// -1 when the command line is another.
int runWholeCommandLine(int argc, char** argv) {
  const exchange::ExportFormat* f = argc >= 2 ? exchange::findVerb(argv[1]) : nullptr;
  if (!f || !f->wholeCommandLine) return -1;
  if (argc != 4) {
    std::fprintf(stderr, "veskarot: %s %s\n", f->verb, f->namesMissing);
    return 2;
  }
  return finishCommand(f->command({argv[2], argv[3], std::nullopt}));
}

std::uint32_t seedFor(const Arguments& a) { return a.haveSeed ? a.seed : std::random_device{}(); }

}  // namespace

int runProgram(int argc, char** argv) {
  if (int rc = runWholeCommandLine(argc, argv); rc >= 0) return rc;
  Arguments a;
  if (int rc = parseArguments(argc, argv, a); rc >= 0) return rc;
  if (a.command()) return finishCommand(a.command()->command(a.commandArguments()));
  platform::installTerminationHandlers();
  std::unique_ptr<platform::Printer> printerOwner = platform::systemPrinter();
  platform::Printer& printer = *printerOwner;

  if (!a.keysFile.empty()) {
    std::unique_ptr<platform::ScriptKeySource> keys;
    try {
      keys = std::make_unique<platform::ScriptKeySource>(platform::ScriptKeySource::fromFile(a.keysFile));
    } catch (const platform::KeyScriptError& e) {
      std::fprintf(stderr, "veskarot: %s\n", e.what());
      return 2;
    }
    platform::NullDisplay display;
    auto session = std::make_unique<Session>(*keys, display, printer, seedFor(a));
    session->con().setHeadless(true);
    session->textFiles = a.cp437 ? platform::TextEncoding::Cp437 : platform::TextEncoding::Utf8;
    if (!a.screenOut.empty()) {
      std::ofstream(a.screenOut, std::ios::binary | std::ios::trunc);
      keys->onSnap([&] { writeScreen(*session, a.screenOut); });
    }
    return runSession(*session, a);
  }

  std::unique_ptr<platform::Terminal> terminal = platform::Terminal::open();
  if (!terminal) return 1;
  int rc;
  try {
    auto session = std::make_unique<Session>(*terminal, *terminal, printer, seedFor(a));
    session->textFiles = a.cp437 ? platform::TextEncoding::Cp437 : platform::TextEncoding::Utf8;
    rc = runSession(*session, a);
  } catch (const std::exception& e) {
    platform::restoreTerminal();
    std::fprintf(stderr, "veskarot: %s\n", e.what());
    return 1;
  }
  terminal.reset();
  return rc;
}

}  // namespace vk
