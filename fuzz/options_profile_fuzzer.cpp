// Any text given to the options profile reader: it must never read outside
// its input, an error line must put every option back, and what it accepts
// must be written and read back to the same profile.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "files/options_profile.h"
#include "model/colour_settings.h"
#include "model/options.h"
#include "model/tournament.h"

namespace {

void expect(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static auto t = std::make_unique<vk::Tournament>();
  static auto back = std::make_unique<vk::Tournament>();
  vk::resetTournamentData(*t, 0);
  std::string_view text(reinterpret_cast<const char*>(data), size);
  vk::Options options = vk::optionDefaults(vk::colourPalette());
  const std::string before = vk::files::optionsProfileText(options, *t);
  const vk::files::ProfileOutcome out = vk::files::applyOptionsProfile(text, options, *t);
  const std::string after = vk::files::optionsProfileText(options, *t);
  expect(options.usableLines == options.linesPerPage - 5);
  expect(t->title.size() <= 40 && t->timeControls.size() <= 40);
  if (!out.ok) {
    expect(out.errorLine > 0);
    expect(after == before);
    return 0;
  }
  expect(options.linesPerPage >= 0 && options.linesPerPage <= 999);
  vk::resetTournamentData(*back, 0);
  vk::Options again = vk::optionDefaults(vk::colourPalette());
  expect(vk::files::applyOptionsProfile(after, again, *back).ok);
  expect(vk::files::optionsProfileText(again, *back) == after);
  return 0;
}
