#include "screen/letter_menu.h"

namespace vk::screen {

namespace {

void drawEmptyFrame(Console& con, const LetterMenuLayout& m) {
  con.setRegion(regions::fullScreen);
  con.selectColourRole(normal);
  drawFrame(con, m.left, m.top, m.right, m.bottom, m.style);
  RegionScope inFrame(con, Region{m.left + 1, m.top + 1, m.right - 1, m.bottom - 1});
  con.clearScreen();
}

void drawEntries(Console& con, const LetterMenuLayout& m, const std::vector<LetterEntry>& entries) {
  RegionScope inColumn(con, Region{m.entryColumn, m.entryRow, m.entryRight, m.bottom});
  int row = 1;
  for (const LetterEntry& e : entries) {
    con.gotoXY(1, row++);
    con.write(std::string(1, e.letter), highlighted);
    con.write(" - " + e.text);
  }
}

std::string lettersOf(const std::vector<LetterEntry>& entries) {
  std::string letters;
  for (const LetterEntry& e : entries) letters += e.letter;
  return letters;
}

}  // namespace

char runLetterMenu(Console& con, const LetterMenuLayout& layout, const std::vector<LetterEntry>& entries) {
  drawEmptyFrame(con, layout);
  drawEntries(con, layout, entries);
  showPrompt(con, centreText(layout.hint), highlighted);
  char key = readMenuKey(con, lettersOf(entries), layout.enterMeans, true);
  if (!layout.keepsHint) clearPrompt(con);
  return key;
}

}  // namespace vk::screen
