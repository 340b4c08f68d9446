// The F3 and F4 dialogs driven by keys, in a fresh directory each.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "file_dialogs/files_entries.h"
#include "files/file_names.h"
#include "files/rescue.h"
#include "files/tournament_file.h"
#include "screen/dialogs.h"
#include "testkit/console_rows.h"
#include "testkit/file_fixtures.h"
#include "testkit/test_session.h"

namespace vk::testing {
namespace {

using file_dialogs::retrieveTournament;
using file_dialogs::saveTournament;

// Sets the stem and the name without any file being read or saved, which gives the save dialog
// something to propose. The extension is dropped: "OPEN.REG" leaves "OPEN" in both fields.
void nameTournament(Tournament& t, const std::string& name) { files::splitFileName(t, name); }

TEST(SaveDialog, ProposesStemAndRoundExtension) {
  InFreshDirectory dir("save-proposed");
  // A bare Enter accepts the proposed name as it stands.
  TestSession ts("<Enter>");
  fillMidRound(ts.t());
  nameTournament(ts.t(), "OPEN.REG");
  saveTournament(ts.s());
  // The extension comes from the rounds, not from the "OPEN.REG" given above: round 2 is paired
  // and round 1 is complete, hence ".2A".
  EXPECT_EQ(ts.s().messageLine, "OPEN.2A saved to disk.");
  EXPECT_TRUE(ts.t().dataSaved);
  EXPECT_EQ(readFile("OPEN.2A"), files::encodeTournament(ts.t()));
  EXPECT_EQ(ts.s().recentFiles.name[0], "OPEN.2A");
}

TEST(SaveDialog, TypedNameReplacesTheProposal) {
  InFreshDirectory dir("save-typed");
  // The first character typed clears the proposal, so the result is "mine.dat" and not
  // "OPEN.2Amine.dat".
  TestSession ts("mine.dat<Enter>");
  fillMidRound(ts.t());
  nameTournament(ts.t(), "OPEN.REG");
  saveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "mine.dat saved to disk.");
  // Saving under a new name renames the tournament in memory as well, so later proposals start
  // from "mine".
  EXPECT_EQ(ts.t().tournamentName, "mine");
  EXPECT_EQ(ts.t().fileStem, "mine");
  EXPECT_TRUE(std::filesystem::exists("mine.dat"));
}

TEST(SaveDialog, CancelledWithEscOrNothingToPropose) {
  // Three ways to end with no name: Esc, Enter when the unnamed tournament gives no proposal, and
  // a typed name erased again before Enter.
  for (const char* keys : {"<Esc>", "<Enter>", "x<BS><Enter>"}) {
    InFreshDirectory dir("save-cancel");
    TestSession ts(keys);
    addPlayer(ts.t(), "A", 1000);
    // Set by hand so that the check below can tell a cancelled save from one that marked the data
    // as saved.
    ts.t().dataSaved = false;
    saveTournament(ts.s());
    EXPECT_EQ(ts.s().messageLine, "Save cancelled.") << keys;
    EXPECT_FALSE(ts.t().dataSaved);
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  }
}

TEST(SaveDialog, AsksBeforeOverwriting) {
  InFreshDirectory dir("save-overwrite");
  writeFile("old.reg", "old contents");
  TestSession ts("old.reg<Enter>n");
  addPlayer(ts.t(), "A", 1000);
  saveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "Save cancelled.");
  EXPECT_EQ(readFile("old.reg"), "old contents");
  // The same session goes on with a new script, and the dialog starts again from its name prompt.
  ts.keys("old.reg<Enter><snap>y");
  saveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "old.reg saved to disk.");
  // One player makes 3691 + 269 = 3960 bytes, so nothing of the 12 old bytes can be what is left.
  EXPECT_EQ(readFile("old.reg").size(), 3691u + 269);
}

// Two directors at two terminals with one tournament file: whoever saves
// second is asked before the other's save is replaced, and says no or yes.
TEST(SaveDialog, AFileAnotherProgramChangedSinceIsReplacedOnlyWhenConfirmed) {
  InFreshDirectory dir("save-changed");
  TestSession first("open.reg<Enter>");
  addPlayer(first.t(), "A", 1000);
  saveTournament(first.s());
  ASSERT_EQ(first.s().messageLine, "open.reg saved to disk.");
  // The second session learns the file's state by retrieving it and then replaces it. From here on
  // the file differs from what the first session last wrote.
  TestSession second("open.reg<Enter>");
  retrieveTournament(second.s());
  addPlayer(second.t(), "B", 1100);
  second.keys("open.reg<Enter>y");
  saveTournament(second.s());
  ASSERT_EQ(second.s().messageLine, "open.reg saved to disk.");
  // Kept to show later that the first session's "n" leaves the other director's save byte for
  // byte.
  const std::string secondSaved = readFile("open.reg");

  addPlayer(first.t(), "C", 1200);
  first.keys("open.reg<Enter>");
  // The exception abandons the dialog at the question with nothing written, and the question stays
  // on row 25 to be compared.
  EXPECT_ANY_THROW(saveTournament(first.s()));  // the script ends at the question
  EXPECT_EQ(first.row(25), screen::centreText("open.reg was changed by another program.  Overwrite (y/n)?"));
  first.keys("open.reg<Enter>n");
  saveTournament(first.s());
  EXPECT_EQ(first.s().messageLine, "Save cancelled.");
  EXPECT_EQ(readFile("open.reg"), secondSaved);
  first.keys("open.reg<Enter>y");
  saveTournament(first.s());
  EXPECT_EQ(first.s().messageLine, "open.reg saved to disk.");
  // After "y" the file holds the first session's tournament alone; the two are not merged, so the
  // second director's player B is gone from it.
  EXPECT_EQ(readFile("open.reg"), files::encodeTournament(first.t()));

  // What this program wrote itself last is asked about as any old file.
  first.keys("open.reg<Enter>");
  // The confirmed save renewed what this session knows of the file, so the question goes back to
  // its ordinary wording. Without that renewal each later save would blame another program.
  EXPECT_ANY_THROW(saveTournament(first.s()));
  EXPECT_EQ(first.row(25), screen::centreText("Overwrite old open.reg (y/n)?"));
}

TEST(SaveDialog, OverwriteQuestionIsShown) {
  InFreshDirectory dir("save-question");
  writeFile("q.reg", "x");
  TestSession ts("q.reg<Enter>");
  // Leaving out the answer stops the dialog while its question is still on the screen.
  EXPECT_ANY_THROW(saveTournament(ts.s()));  // the script ends at the question
  EXPECT_EQ(ts.row(25), screen::centreText("Overwrite old q.reg (y/n)?"));
}

TEST(SaveDialog, UnwritableTargetsAreOpeningErrors) {
  InFreshDirectory dir("save-unwritable");
  std::filesystem::create_directory("adir");
  // One name is an existing directory, the other lies in a directory that does not exist. Both end
  // in the same message, and the missing directory is not created.
  for (const char* name : {"adir", "nosuch/x.reg"}) {
    TestSession ts(std::string(name) + "<Enter>");
    addPlayer(ts.t(), "A", 1000);
    ts.t().dataSaved = false;
    saveTournament(ts.s());
    EXPECT_EQ(ts.s().messageLine, "Error opening file.") << name;
    EXPECT_FALSE(ts.t().dataSaved);
  }
}

TEST(SaveDialog, ReadOnlyFileIsNotReplaced) {
  InFreshDirectory dir("save-readonly");
  writeFile("ro.reg", "keep");
  // The test relies on permission bits being obeyed, which they are not for a process running as
  // root.
  chmod("ro.reg", 0444);
  // No answer is scripted, so the refusal has to come before the overwrite question; a question
  // here would run out of keys and throw.
  TestSession ts("ro.reg<Enter>");
  saveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "Error opening file.");
  EXPECT_EQ(readFile("ro.reg"), "keep");
}

// A write that fails half-way (here the file-size limit) leaves the old
// file exactly as it was.
TEST(SaveDialog, FailedWriteKeepsTheOldFile) {
  InFreshDirectory dir("save-fails");
  writeFile("big.reg", "the old tournament");
  // The size limit applies to a whole process and lasts, so it is set in a child; in the parent it
  // would hamper the tests that follow.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal ends the process at the limit. Ignored, it lets the write return an
    // error, which is the path under test.
    std::signal(SIGXFSZ, SIG_IGN);
    // 1000 bytes is less than the 3960 a one-player tournament needs, so the write starts and then
    // fails part of the way through.
    rlimit limit{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &limit);
    TestSession ts("big.reg<Enter>y");
    addPlayer(ts.t(), "A", 1000);
    saveTournament(ts.s());
    // _exit leaves at once, without running destructors or the rest of the test program in the
    // child. The exit code is how the result reaches the parent.
    _exit(ts.s().messageLine == "Error writing to file." ? 0 : 1);
  }
  int status = 0;
  // The directory is looked at after the child has ended, when its files are in their final state.
  waitpid(child, &status, 0);
  // A child killed by a signal fails here as well, since WIFEXITED is then false.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(readFile("big.reg"), "the old tournament");
  int files = 0;
  // Adds 1 for each regular file, so a partly written one under another name would make the count
  // 2.
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

TEST(RetrieveDialog, SaveResetRetrieveGivesTheSameTournament) {
  InFreshDirectory dir("retrieve-roundtrip");
  TestSession ts("trip.reg<Enter>");
  fillMidRound(ts.t());
  saveTournament(ts.s());
  std::string saved = files::encodeTournament(ts.t());
  // Empties the tournament in memory, so whatever is found after the retrieval must have come from
  // the file.
  ts.s().resetTournament();
  ts.keys("trip.reg<Enter>");
  retrieveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "4 players through 1 round(s) read in.");
  EXPECT_EQ(files::encodeTournament(ts.t()), saved);
  EXPECT_EQ(ts.t().tournamentName, "trip");
  EXPECT_TRUE(ts.t().dataSaved);
  // The extension follows from the rounds read back, although the file itself was called
  // "trip.reg".
  EXPECT_EQ(files::defaultExtension(ts.t()), ".2A");
}

TEST(RetrieveDialog, DosPathsSaveAndRetrieveInTheDirectory) {
  InFreshDirectory dir("retrieve-dos-path");
  std::filesystem::create_directory("events");
  TestSession ts("events\\open.reg<Enter>");
  fillMidRound(ts.t());
  saveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "events\\open.reg saved to disk.");
  // The name leaves out the directory, while the message above repeats the path as it was typed.
  EXPECT_EQ(ts.t().tournamentName, "open");
  EXPECT_EQ(readFile("events/open.reg"), files::encodeTournament(ts.t()));
  // On a POSIX system a backslash is a legal character in a file name, so a path passed on
  // unchanged would make one oddly named file beside the directory.
  EXPECT_FALSE(std::filesystem::exists("events\\open.reg"));
  ts.s().resetTournament();
  ts.keys("events\\open.reg<Enter>");
  retrieveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "4 players through 1 round(s) read in.");
  EXPECT_EQ(ts.t().tournamentName, "open");
}

TEST(RetrieveDialog, OffersToSaveUnsavedDataFirst) {
  InFreshDirectory dir("retrieve-offer");
  writeFile("other.reg", files::encodeTournament(*emptyTournament()));
  // The script runs through two dialogs: "y" accepts the offer, the first Enter takes the save
  // dialog's proposal "first.2A", and the rest answers the retrieve prompt.
  TestSession ts("y<Enter>other.reg<Enter>");
  fillMidRound(ts.t());
  nameTournament(ts.t(), "first.reg");
  retrieveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "0 players through 0 round(s) read in.");
  // Four players make 3691 + 4 * 269 = 4767 bytes, so the old tournament was written out before
  // the empty one replaced it.
  EXPECT_EQ(readFile("first.2A").size(), 3691u + 4 * 269) << "saved before the retrieval";
  // The retrieval left nothing unsaved, so the flag is cleared to bring the offer back. "n" then
  // declines it, and Esc leaves the name prompt.
  ts.t().dataSaved = false;
  ts.keys("n<Esc>");
  retrieveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "Retrieve cancelled.");
}

TEST(RetrieveDialog, PromptShowsTheHint) {
  TestSession ts("");
  // A new session has nothing unsaved, so no offer comes first and the script runs out right at
  // the name prompt.
  EXPECT_ANY_THROW(retrieveTournament(ts.s()));
  EXPECT_EQ(rowText(ts.con(), 23).substr(8, 29), " Enter name of file to read: ");
  EXPECT_EQ(ts.row(25), screen::centreText("HOME = Recently-used filenames    F6 = Directory"));
}

// Reading needs read access only; saving over the same file stays refused.
TEST(RetrieveDialog, AReadOnlyFileIsRetrieved) {
  InFreshDirectory dir("retrieve-readonly");
  // This session merely builds the contents; the file is read by another one, which starts empty.
  TestSession ts;
  fillMidRound(ts.t());
  writeFile("ro.reg", files::encodeTournament(ts.t()));
  chmod("ro.reg", 0444);
  TestSession reader("ro.reg<Enter>");
  retrieveTournament(reader.s());
  EXPECT_EQ(reader.s().messageLine, "4 players through 1 round(s) read in.");
  reader.keys("ro.reg<Enter>");
  // Retrieving the file does not loosen the refusal: the same session gets the opening error,
  // without being asked about overwriting.
  saveTournament(reader.s());
  EXPECT_EQ(reader.s().messageLine, "Error opening file.");
}

TEST(RetrieveDialog, OutcomesOfTheTypedName) {
  InFreshDirectory dir("retrieve-outcomes");
  writeFile("empty.reg", "");
  // Even an empty tournament takes 3691 bytes, so 1000 break off in the middle of the fixed part.
  writeFile("short.reg", files::encodeTournament(*emptyTournament()).substr(0, 1000));
  std::filesystem::create_directory("adir");
  // The word "reset" is taken in any case and empties the tournament instead of naming a file. A
  // directory counts as not found, whereas an empty or cut file is found but fails in reading.
  const struct {
    const char* keys;
    const char* message;
  } cases[] = {
      {"<Esc>", "Retrieve cancelled."},
      {"<Enter>", "Retrieve cancelled."},
      {"x<BS><Enter>", "Retrieve cancelled."},
      {"reset<Enter>", "Data has been reset."},
      {"Reset<Enter>", "Data has been reset."},
      {"RESET<Enter>", "Data has been reset."},
      {"nosuch.reg<Enter>", "Cannot find nosuch.reg."},
      {"adir<Enter>", "Cannot find adir."},
      {"empty.reg<Enter>", "Error reading from file.  The tournament in memory is kept."},
      {"short.reg<Enter>", "Error reading from file.  The tournament in memory is kept."},
  };
  for (const auto& c : cases) {
    TestSession ts(c.keys);
    // One player in memory tells the outcomes apart: a reset leaves 0, while a cancelled or failed
    // retrieval leaves 1.
    addPlayer(ts.t(), "Kept", 1000);
    retrieveTournament(ts.s());
    EXPECT_EQ(ts.s().messageLine, c.message) << c.keys;
    // Of the messages in the table, the reset one alone contains these letters.
    bool emptied = std::string(c.message).find("eset") != std::string::npos;
    EXPECT_EQ(ts.t().playerCount, emptied ? 0 : 1) << c.keys;
  }
}

TEST(RetrieveDialog, DamagedCountersLeaveTheTournamentAsItWas) {
  InFreshDirectory dir("retrieve-damaged");
  for (const DamagedFile& c : damagedHeaders()) {
    writeFile("damaged.reg", c.bytes);
    TestSession ts("damaged.reg<Enter>");
    fillMidRound(ts.t());
    // fillMidRound leaves unsaved data. Without this line the offer to save would come first and
    // take the keys meant for the file name.
    ts.t().dataSaved = true;
    // Comparing the whole encoding shows up a retrieval that changed some fields before it noticed
    // the damage.
    const std::string before = files::encodeTournament(ts.t());
    retrieveTournament(ts.s());
    EXPECT_EQ(ts.s().messageLine, "Error reading from file.  The tournament in memory is kept.") << c.what;
    // Comparing inside EXPECT_TRUE keeps a failure from printing two long binary strings.
    EXPECT_TRUE(files::encodeTournament(ts.t()) == before) << c.what;
  }
}

// A tournament whose counters disagree (as a damaged file left it before
// they were checked) would save a file F4 refuses: the save says so, and
// the old file stays; the rescue writes nothing rather than such a file.
TEST(SaveDialog, RefusesToWriteWhatWouldNotReadBack) {
  InFreshDirectory dir("save-unreadable");
  writeFile("old.reg", "the old file");
  TestSession ts("old.reg<Enter>y");
  addPlayer(ts.t(), "Solo", 1500);
  // With one player in the tournament, 1000 re-entered players cannot be right, and a retrieval
  // would reject such a file.
  ts.t().reenteredCount = 1000;
  ts.t().reenteredSincePairing = 1000;
  ts.t().dataSaved = false;
  saveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "Not saved: this tournament would not read back.  The old file is kept.");
  EXPECT_EQ(readFile("old.reg"), "the old file");
  EXPECT_FALSE(ts.t().dataSaved);
  // The rescue applies the same check but has no prompt to report to, so it returns an empty file
  // name together with a flag giving the reason.
  const files::Rescue rescue = files::rescueUnsavedData(ts.t());
  EXPECT_EQ(rescue.file, "");
  EXPECT_TRUE(rescue.wouldNotReadBack);
  EXPECT_FALSE(std::filesystem::exists("rescue.reg"));

  ts.keys("old.reg<Enter>y");
  // With the counters back at zero the same save goes through, so they were the sole cause of the
  // refusal.
  ts.t().reenteredCount = ts.t().reenteredSincePairing = 0;
  saveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "old.reg saved to disk.");
}

TEST(RetrieveDialog, MistypedNamesEnterTheRecentList) {
  InFreshDirectory dir("retrieve-recent");
  TestSession ts("nosuch.reg<Enter>");
  retrieveTournament(ts.s());
  ASSERT_EQ(ts.s().recentFiles.count, 1);
  // The name is remembered although no such file exists, so Home can bring it back to be
  // corrected.
  EXPECT_EQ(ts.s().recentFiles.name[0], "nosuch.reg");
  ts.keys("reset<Enter>");
  retrieveTournament(ts.s());
  EXPECT_EQ(ts.s().recentFiles.count, 1) << "reset is not a file name";
}

TEST(RetrieveDialog, HomeCyclesTheRecentNames) {
  InFreshDirectory dir("retrieve-home");
  // Home steps from the newest name to the older one and wraps round to the first. Typing straight
  // after it replaces the whole name, so "x", backspace and "3" leave just "3". Backspace instead
  // edits the name's end, giving "one.re", and Right keeps the name so that "s" is added to it.
  const struct {
    const char* keys;
    const char* message;
  } cases[] = {
      {"<Home><Enter>", "Cannot find one.reg."},
      {"<Home><Home><Enter>", "Cannot find two.reg."},
      {"<Home><Home><Home><Enter>", "Cannot find one.reg."},
      {"<Home><Home>x<BS>3<Enter>", "Cannot find 3."},
      {"<Home><BS><Enter>", "Cannot find one.re."},
      {"<Home><Right>s<Enter>", "Cannot find one.regs."},
  };
  for (const auto& c : cases) {
    TestSession ts(c.keys);
    // Remembered first and therefore the older of the two: the first Home shows "one.reg" and the
    // second "two.reg".
    ts.s().recentFiles.remember("two.reg");
    ts.s().recentFiles.remember("one.reg");
    retrieveTournament(ts.s());
    EXPECT_EQ(ts.s().messageLine, c.message) << c.keys;
  }
  TestSession shown("<Home><Home>");
  shown.s().recentFiles.remember("two.reg");
  shown.s().recentFiles.remember("one.reg");
  EXPECT_ANY_THROW(retrieveTournament(shown.s()));
  // The prompt takes 29 characters and "two.reg" 7; the blank after them shows that nothing is
  // left over from another name.
  EXPECT_EQ(rowText(shown.con(), 23).substr(8, 37), " Enter name of file to read: two.reg ");
}

TEST(RetrieveDialog, ThousandPlayersAreCountedInFull) {
  InFreshDirectory dir("retrieve-thousand");
  auto t = emptyTournament();
  // Fills the tournament to its limit, to show that a four-digit count is read back and printed
  // whole.
  for (int p = 1; p <= kMaxPlayers; ++p) addPlayer(*t, "P" + std::to_string(p), 1500);
  writeFile("full.reg", files::encodeTournament(*t));
  TestSession ts("full.reg<Enter>");
  retrieveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "1000 players through 0 round(s) read in.");
}

TEST(RetrieveDialog, BytesAfterTheTimeControlsAreNotRead) {
  InFreshDirectory dir("retrieve-trailing");
  auto t = emptyTournament();
  fillMidRound(*t);
  // Four megabytes of 0xFF follow the valid data. The retrieval must stop where the tournament
  // ends, and must not take the extra length for damage.
  writeFile("long.reg", files::encodeTournament(*t) + std::string(4 << 20, '\xff'));
  TestSession ts("long.reg<Enter>");
  retrieveTournament(ts.s());
  EXPECT_EQ(ts.s().messageLine, "4 players through 1 round(s) read in.");
}

TEST(FileNames, SplitFileName) {
  // Both kinds of slash end the directory part, which the stem keeps and the tournament name
  // drops. The extension starts at the first point after it, so "a.b.c" gives "a", while the
  // points in "../" do not count. A bare directory has a stem but an empty name.
  const struct {
    const char *name, *stem, *tournament;
  } cases[] = {
      {"OPEN.REG", "OPEN", "OPEN"},
      {"open", "open", "open"},
      {"C:\\TOURN\\OPEN.2A", "C:\\TOURN\\OPEN", "OPEN"},
      {"tourn/open.reg", "tourn/open", "open"},
      {"../open.reg", "../open", "open"},
      {"a.b.c", "a", "a"},
      {"dir/", "dir/", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    auto t = emptyTournament();
    files::splitFileName(*t, c.name);
    EXPECT_EQ(t->fileStem, c.stem) << c.name;
    EXPECT_EQ(t->tournamentName, c.tournament) << c.name;
  }
}

TEST(FileNames, DefaultExtension) {
  // Without a name there is no extension, and with nothing paired it is ".reg". Otherwise it is
  // the number of the last paired round, with "A" while that round is open (3 paired, 2 completed)
  // and "C" once it is complete (3 and 3). The number is not padded or cut: round 12 gives ".12A".
  const struct {
    const char* name;
    int paired, completed;
    const char* extension;
  } cases[] = {
      {"", 3, 2, ""}, {"open", 0, 0, ".reg"}, {"open", 3, 2, ".3A"}, {"open", 3, 3, ".3C"}, {"open", 12, 11, ".12A"}};
  for (const auto& c : cases) {
    auto t = emptyTournament();
    t->tournamentName = c.name;
    t->roundsPaired = std::int16_t(c.paired);
    t->roundsCompleted = std::int16_t(c.completed);
    EXPECT_EQ(files::defaultExtension(*t), c.extension);
  }
}

TEST(FileNames, RecentListKeepsTenNewestFirst) {
  TestSession ts;
  // Eleven names go into ten places, so "f1", the oldest, drops out.
  for (int i = 1; i <= 11; ++i) ts.s().recentFiles.remember("f" + std::to_string(i));
  // "f5" is already listed, and it is neither added again nor moved to the front. Moved, it would
  // stand at index 0 in place of "f11"; added, it would push out "f2" and leave "f3" last.
  ts.s().recentFiles.remember("f5");
  EXPECT_EQ(ts.s().recentFiles.count, 10);
  EXPECT_EQ(ts.s().recentFiles.name[0], "f11");
  EXPECT_EQ(ts.s().recentFiles.name[9], "f2");
}

}  // namespace
}  // namespace vk::testing
