#pragma once
// The tournament file as bytes: format version 8 is written; versions 0 to 8
// and 100 are read. Pure functions over byte spans, so the dialogs, the
// rescue, the tests, the fuzzer and the benchmark share one codec.
#include <cstddef>
#include <string>
#include <string_view>

#include "model/tournament.h"

namespace vk::files {

constexpr int kWrittenVersion = 8;
constexpr std::size_t kMarkerSize = 3;
constexpr std::size_t kHeaderSize = 500;
constexpr std::size_t kShortHeaderSize = 100;  // versions 0 to 6
constexpr std::size_t kAdjournmentBlockSize = 108;
constexpr std::size_t kPairingBlockSize = 3000;  // version 8: 500 pairings
constexpr std::size_t kRecordSize = 269;
constexpr std::size_t kLegacyRecordSize = 191;  // versions 0 and 1
constexpr std::size_t kTextBlockSize = 40;
constexpr std::size_t kEmptyFileSize =
    kMarkerSize + kHeaderSize + kAdjournmentBlockSize + kPairingBlockSize + 2 * kTextBlockSize;  // 3691

// No file of any version is longer; bytes after the time controls carry no
// meaning, so a reader need not look further.
constexpr std::size_t kLongestFile = kEmptyFileSize + kRecordSize * std::size_t(kMaxPlayers);

// The whole tournament in format version 8.
std::string encodeTournament(const Tournament& t);

enum class [[nodiscard]] ReadOutcome { Ok, ReadFailure, AllocationFailure };

// True when the bytes of encodeTournament decode again: a tournament whose
// counters disagree (a damaged file read before its counters were checked)
// encodes a file that F4 would refuse, and no save may write one.
bool readsBack(std::string_view encoded);

// The version the first bytes announce: three equal bytes 1..8 or 100;
// anything else is version 0, read from the first byte.
int detectFormatVersion(std::string_view bytes);

// Fills a freshly reset tournament from the bytes of a file of any known
// version, legacy conversions applied and the alphabetical index rebuilt.
// On failure the tournament holds partial data: the caller resets it.
ReadOutcome decodeTournament(std::string_view bytes, Tournament& t);

// For the commands that work on a tournament file without a session: reads
// `path` into `t` (reset first) and names the tournament after it, as F4
// does. Unreadable: the file could not be read; Refused: its bytes are no
// tournament file (`t` then holds partial data).
enum class [[nodiscard]] LoadOutcome { Ok, Unreadable, Refused };
LoadOutcome loadTournamentFile(const std::string& path, Tournament& t);

}  // namespace vk::files
