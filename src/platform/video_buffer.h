#pragma once
// The 80 x 25 text screen as the video adapter held it: one code page 437
// character and one attribute byte per cell, plus the hardware cursor.
#include <array>
#include <cstdint>

namespace vk::platform {

constexpr int kScreenColumns = 80;
constexpr int kScreenRows = 25;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0x07;
  bool operator==(const Cell& o) const { return ch == o.ch && attr == o.attr; }
  bool operator!=(const Cell& o) const { return !(*this == o); }
};

struct VideoBuffer {
  std::array<Cell, kScreenColumns * kScreenRows> cells{};
  int cursorColumn = 1;  // 1-based screen position
  int cursorRow = 1;
  bool cursorVisible = true;

  Cell& at(int column, int row) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
  const Cell& at(int column, int row) const { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
};

// Something that shows the video buffer to a person: the terminal, or nothing.
class Display {
 public:
  virtual ~Display() = default;
  virtual void present(const VideoBuffer& video) = 0;
};

class NullDisplay : public Display {
 public:
  void present(const VideoBuffer&) override {}
};

}  // namespace vk::platform
