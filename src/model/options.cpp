#include "model/options.h"

namespace vk {

Options optionDefaults(const DisplayPalette& palette) {
  Options o;
  o.colours = resetColourSettings(palette);
  return o;
}

void RecentFileNames::remember(const std::string& n) {
  for (int i = 0; i < count; ++i)
    if (name[std::size_t(i)] == n) return;
  if (count < int(name.size())) ++count;
  for (int i = count - 1; i > 0; --i) name[std::size_t(i)] = name[std::size_t(i - 1)];
  name[0] = n;
}

}  // namespace vk
