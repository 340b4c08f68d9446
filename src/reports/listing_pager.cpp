#include "reports/listing_pager.h"

#include "platform/keys.h"

namespace vk::reports {

void runListingPager(Session& s, const PagerSettings& settings, const std::function<void(int)>& drawPage,
                     const std::function<void(int)>& toggleHalf) {
  screen::Console& con = s.con();
  int page = 0;
  int lastPage = settings.itemCount > 0 ? (settings.itemCount - 1) / settings.perPage : 0;
  drawPage(page);
  for (;;) {
    con.hideCursor();
    platform::KeyPress k = con.readKey();
    if (!k.extended) {
      if (k.code == key::Esc) return;
      if (k.code == key::Tab && settings.tabToggles) toggleHalf(page);
      continue;
    }
    if (k.code == key::PgUp) {
      if (page > 0) drawPage(--page);
      else if (settings.wrap) drawPage(page = lastPage);
    } else if (k.code == key::PgDn) {
      if (page < lastPage) drawPage(++page);
      else if (settings.wrap) drawPage(page = 0);
    }
  }
}

}  // namespace vk::reports
