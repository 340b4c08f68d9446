#pragma once
// The real terminal: renders the video buffer through ncursesw and turns
// terminal key sequences into PC key codes. Only this library sees ncurses.
#include <memory>

#include "platform/keys.h"
#include "platform/video_buffer.h"

namespace vk::platform {

class Terminal : public Display, public KeySource {
 public:
  // Starts the terminal session; nullptr (with a message on stderr) when
  // standard input/output is not a terminal.
  static std::unique_ptr<Terminal> open();
  ~Terminal() override;

  void present(const VideoBuffer& video) override;
  KeyPress next() override;
  bool keyWaiting() override;

 private:
  Terminal() = default;
  struct State;
  std::unique_ptr<State> state_;
};

// Puts the terminal back as it was; safe to call more than once, and from
// the paths that end the program early.
void restoreTerminal();

}  // namespace vk::platform
