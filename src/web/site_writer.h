#pragma once
// Putting the pages in a folder: the folder proposed for a tournament,
// whether a folder already holds pages of this program, and the writing.
#include <string>
#include <vector>

#include "model/tournament.h"
#include "web/site.h"

namespace vk::web {

// The tournament's name beside the tournament file ("club" for "games/club.reg").
std::string proposedFolder(const Tournament& t);

// True when the folder's index.html was written by this program.
bool holdsOurPages(const std::string& folder);

// The first page whose name in the folder holds a link, a folder or anything
// else that is not a regular file, as "folder/name"; "" when there is none.
// The pages never go through a link planted there.
[[nodiscard]] std::string blockedPage(const std::string& folder, const std::vector<Page>& pages);

enum class [[nodiscard]] WriteOutcome { Ok, FolderFailed, NotARegularFile, WriteFailed };
struct [[nodiscard]] WriteResult {
  WriteOutcome outcome = WriteOutcome::Ok;
  std::string file;  // the file or folder that failed
};
// Creates the folder when it is missing and writes every page; each page
// goes in place only when it is complete. A blocked page (blockedPage) is
// NotARegularFile, before any page is written.
[[nodiscard]] WriteResult writeSite(const std::string& folder, const std::vector<Page>& pages);

}  // namespace vk::web
