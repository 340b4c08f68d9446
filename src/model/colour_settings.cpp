#include "model/colour_settings.h"

namespace vk {

DisplayPalette colourPalette() { return DisplayPalette{1, 15, 14, 0, 4, 7}; }
DisplayPalette monochromePalette() { return DisplayPalette{0, 7, 15, 0, 0, 15}; }

ColourSettings resetColourSettings(const DisplayPalette& p) {
  ColourSettings s;
  s.of(ColourRole::normal) = {p.normalForeground, p.isColourDisplay};
  s.of(ColourRole::highlighted) = {p.highlightedForeground, p.isColourDisplay};
  s.of(ColourRole::header) = {p.headerForeground, p.headerBackground};
  s.of(ColourRole::warning) = {p.warningForeground, p.headerBackground};
  return s;
}

}  // namespace vk
