#pragma once
// The key loop of the paged screen listings (standings, cross table, team
// totals): the cursor is hidden, only extended keys, Tab and ESC are taken.
#include <functional>

#include "shell/session.h"

namespace vk::reports {

struct PagerSettings {
  int itemCount = 0;
  int perPage = 22;
  bool wrap = true;         // PgUp on the first page goes to the last, PgDn past the last to the first
  bool tabToggles = false;  // Tab switches the half of the rounds shown
};

// Draws page 0, then pages until ESC. `drawPage(page)` draws one page;
// `toggleHalf(page)` is called for Tab when the settings allow it.
void runListingPager(Session& s, const PagerSettings& settings, const std::function<void(int)>& drawPage,
                     const std::function<void(int)>& toggleHalf);

}  // namespace vk::reports
