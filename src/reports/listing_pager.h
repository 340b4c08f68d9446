#pragma once
// The key loop of the paged screen listings (standings, cross table, team
// totals): the cursor is hidden, only extended keys, Tab and ESC are taken.
#include <functional>

#include "session/session.h"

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

// The screen listings whose Tab switches between rounds 1-7 and 8-14: the
// view has `secondHalf`, `drawHeader()` and `drawPage(page)`.
template <typename HalvesView>
void runHalvesPager(Session& s, HalvesView& view, int itemCount, int perPage, bool tabToggles) {
  PagerSettings settings;
  settings.itemCount = itemCount;
  settings.perPage = perPage;
  settings.tabToggles = tabToggles;
  runListingPager(
      s, settings, [&](int page) { view.drawPage(page); },
      [&](int page) {
        view.secondHalf = !view.secondHalf;
        view.drawHeader();
        view.drawPage(page);
      });
}

}  // namespace vk::reports
