#include "session/session.h"

namespace vk {

Session::Session(platform::KeySource& keys, platform::Display& display, platform::Printer& printer, std::uint32_t seed)
    : tournament_(std::make_unique<Tournament>()),
      printer_(printer),
      console_(keys, display, options_.colours),
      rng_(seed) {
  palette = screen::detectDisplay();
  options_ = optionDefaults(palette);
  console_.selectColourRole(screen::normal);
  resetTournament();
}

void Session::resetTournament() {
  palette = screen::detectDisplay();
  resetTournamentData(*tournament_, randomBit());
  messageLine = kBlankMessage;
}

}  // namespace vk
