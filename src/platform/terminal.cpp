// Placeholder until the ncurses backend lands: refuses to start.
#include "platform/terminal.h"

#include <cstdio>

namespace vk::platform {
struct Terminal::State {};
std::unique_ptr<Terminal> Terminal::open() {
  std::fprintf(stderr, "veskarot: the terminal backend is not built yet; use --keys\n");
  return nullptr;
}
Terminal::~Terminal() = default;
void Terminal::present(const VideoBuffer&) {}
KeyPress Terminal::next() { throw EndOfKeys{}; }
bool Terminal::keyWaiting() { return false; }
void restoreTerminal() {}
}  // namespace vk::platform
