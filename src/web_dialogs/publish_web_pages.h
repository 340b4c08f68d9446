#pragma once
// The web pages for the players, from the export menu.
#include <string>

#include "session/session.h"
#include "web/site.h"

namespace vk::web_dialogs {

enum class Published { Written, Cancelled, Failed, NothingToPublish };

// Asks for the folder (proposed: the tournament's name beside its file),
// asks before pages already there are overwritten, writes the site and says
// so on the message line.
[[nodiscard]] Published publishWebPages(Session& s);

// What the pages follow from the session: the tie-break method chosen
// last, the cross-table option, the players per team; dated `writtenOn`.
web::SiteSettings siteSettings(Session& s, const std::string& writtenOn);

// The local date and time of writing, "2024-05-01 18:30".
std::string writingDate();

}  // namespace vk::web_dialogs
