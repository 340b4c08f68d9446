#include "screen/console.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/file_system.h"
#include "platform/signals.h"

namespace vk::screen {

Console::Console(platform::KeySource& keys, platform::Display& display, const ColourSettings& colours)
    : keys_(keys), display_(display), colours_(&colours) {
  selectColourRole(normal);
  clearScreen();
}

void Console::setRegion(const Region& r) {
  region_ = r;
  gotoXY(1, 1);
}

void Console::gotoXY(int column, int row) {
  cursorX_ = std::clamp(column, 1, region_.width());
  cursorY_ = std::clamp(row, 1, region_.height());
  pendingWrap_ = false;
  syncCursor();
}

void Console::syncCursor() {
  video_.cursorColumn = region_.left + cursorX_ - 1;
  video_.cursorRow = region_.top + cursorY_ - 1;
}

void Console::selectColourRole(ColourRole role) {
  if (int(role) < 1 || int(role) > 4) return;  // a value cast from a stray number
  const ColourPair& p = colours_->of(role);
  attr_ = applyForeground(attr_, p.foreground);
  attr_ = applyBackground(attr_, p.background);
}

void Console::scrollUp() {
  for (int row = region_.top; row < region_.bottom; ++row)
    for (int col = region_.left; col <= region_.right; ++col) video_.at(col, row) = video_.at(col, row + 1);
  for (int col = region_.left; col <= region_.right; ++col) video_.at(col, region_.bottom) = {' ', attr_};
}

void Console::newLine() {
  pendingWrap_ = false;
  cursorX_ = 1;
  if (cursorY_ >= region_.height()) scrollUp();
  else ++cursorY_;
}

void Console::putChar(unsigned char c) {
  switch (c) {
    case '\r':
      cursorX_ = 1;
      pendingWrap_ = false;
      return;
    case '\n': newLine(); return;
    case 7: return;
    case 8:
      if (cursorX_ > 1) --cursorX_;
      pendingWrap_ = false;
      return;
    default: break;
  }
  // A write that filled the last column wraps only when the next character
  // comes, so a frame may touch the screen's last cell without scrolling.
  if (pendingWrap_) newLine();
  video_.at(region_.left + cursorX_ - 1, region_.top + cursorY_ - 1) = {c, attr_};
  if (cursorX_ >= region_.width()) pendingWrap_ = true;
  else ++cursorX_;
}

void Console::write(std::string_view text) {
  for (unsigned char c : text) putChar(c);
  syncCursor();
}

void Console::write(std::string_view text, ColourRole role) {
  ColourScope inRole(*this, role);
  write(text);
}

void Console::writeAt(int column, int row, std::string_view text, ColourRole role) {
  ColourScope inRole(*this, role);
  writeAt(column, row, text);
}

void Console::writeLine(std::string_view text) {
  write(text);
  newLine();
  syncCursor();
}

void Console::writeAt(int column, int row, std::string_view text) {
  gotoXY(column, row);
  write(text);
}

void Console::clearScreen() {
  for (int row = region_.top; row <= region_.bottom; ++row)
    for (int col = region_.left; col <= region_.right; ++col) video_.at(col, row) = {' ', attr_};
  gotoXY(1, 1);
}

void Console::clearToEndOfLine() {
  int row = region_.top + cursorY_ - 1;
  int from = pendingWrap_ ? region_.right + 1 : region_.left + cursorX_ - 1;
  for (int col = from; col <= region_.right; ++col) video_.at(col, row) = {' ', attr_};
}

void Console::present() { display_.present(video_); }

KeyPress Console::readKey() {
  present();
  platform::throwIfTerminated();
  return keys_.next();
}

bool Console::keyWaiting() {
  present();
  return keys_.keyWaiting();
}

void Console::delay(int ms) {
  present();
  if (!headless_) platform::sleepMilliseconds(ms);
}

Console::SavedRows Console::saveRows() const {
  SavedRows rows;
  std::copy(video_.cells.begin() + platform::kScreenColumns, video_.cells.end(), rows.begin());
  return rows;
}

void Console::restoreRows(const SavedRows& rows) {
  std::copy(rows.begin(), rows.end(), video_.cells.begin() + platform::kScreenColumns);
}

std::string Console::screenText() const {
  std::string out;
  for (int row = 1; row <= platform::kScreenRows; ++row) {
    std::string line;
    for (int col = 1; col <= platform::kScreenColumns; ++col) {
      unsigned char c = video_.at(col, row).ch;
      platform::appendUtf8(line, c == 0 ? U' ' : platform::cp437ToUnicode(c));
    }
    out += line;
    out += '\n';
  }
  return out;
}

}  // namespace vk::screen
