#pragma once
// One row of a console's screen as the tests read it back.
#include <string>

#include "platform/video_buffer.h"
#include "screen/console.h"

namespace vk::testing {

// Code page 437, all 80 columns.
inline std::string rowText(const screen::Console& con, int row) {
  std::string s;
  for (int col = 1; col <= platform::kScreenColumns; ++col) s += char(con.video().at(col, row).ch);
  return s;
}

}  // namespace vk::testing
