#pragma once
// The club list screen: members of a club file registered with Enter.
#include <functional>
#include <string>
#include <string_view>

#include "screen/dialogs.h"
#include "shell/session.h"

namespace vk::files {

// What registering a member borrows from registration, which sits above
// this library, so that both follow one set of rules.
struct ClubRegistrar {
  std::function<bool(std::string_view name)> isDuplicateName;
  // The record at playerCount + 1 takes its place as a newly registered
  // player does; the count is raised by the caller.
  std::function<void()> placeNewPlayer;
};

// The screen. The caller sets clubListUnavailable first and checks
// allocationFailed afterwards.
void showClubList(Session& s, const ClubRegistrar& registrar);

// True when the whole file was read; a bad rating leaves the list in
// memory, and the file name it belongs to, as they were.
bool readClubFile(Session& s, const std::string& name);
// Replaces the file clubFileName with the list; a failure is left on the
// message line.
void writeClubFile(Session& s);

// When ratings were corrected, asks whether to write them to clubFileName.
void offerToSaveClubData(Session& s);

enum class ClubFileChoice { Unchanged, Read, ReadFailed };
ClubFileChoice askClubFileName(Session& s);

// Escaped means the member is not to be registered.
screen::Answer confirmClubRating(Session& s, int member);
void registerFromClubList(Session& s, int member, const ClubRegistrar& registrar);

}  // namespace vk::files
