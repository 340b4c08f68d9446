#include "options/option_menus.h"
#include "screen/colours.h"
#include "screen/dialogs.h"

namespace vk::options {

namespace {

using namespace screen;

constexpr Region kColourList{8, 20, 71, 23};
constexpr const char* kRoleLabels[] = {"Normal text.  Color ", "Highlighted text.  Color ", "Headers.  Color ",
                                       "Warnings.  Color "};

void drawColourLine(Session& s, int role, int& previousRole, bool selected, bool eraseMarker) {
  Console& con = s.con();
  if (eraseMarker) con.writeAt(1, previousRole, "    ");
  previousRole = role;
  const ColourPair& pair = s.opt().colours.of(ColourRole(role));
  con.gotoXY(1, role);
  con.selectColourRole(ColourRole(role));
  con.write(selected ? "--> " : "    ");
  con.write(std::string(kRoleLabels[role - 1]) + std::to_string(pair.foreground) + " on color " +
            std::to_string(pair.background));
  con.clearToEndOfLine();
}

void drawColourScreen(Session& s) {
  Console& con = s.con();
  con.setRegion(regions::fullScreen);
  con.selectColourRole(header);
  con.writeAt(5, 16, "  B,(b) = Background color up (down)    T,(t) = Text color up (down)  ");
  con.writeAt(5, 17, "  Cntl-End = Done            Esc = Cancel           D = Use defaults  ");
  con.selectColourRole(normal);
  con.gotoXY(1, 18);
  con.clearToEndOfLine();
  drawFrame(con, 7, 19, 72, 24, FrameStyle::Single);
  con.setRegion(kColourList);
  con.clearScreen();
}

enum class Step { Up, Down, Change, Done };

// Reads until a key the screen knows; applies a colour change at once.
Step readColourKey(Session& s, int role, const ColourSettings& opened) {
  ColourPair& pair = s.opt().colours.of(ColourRole(role));
  for (;;) {
    KeyPress k = s.con().readKey();
    if (k.extended) {
      if (k.code == key::Up) return Step::Up;
      if (k.code == key::Down) return Step::Down;
      if (k.code == key::CtrlEnd) return Step::Done;
      continue;
    }
    switch (k.code) {
      case key::Enter: return Step::Down;
      case 'T': ++pair.foreground; return Step::Change;
      case 't': --pair.foreground; return Step::Change;
      case 'B': ++pair.background; return Step::Change;
      case 'b': --pair.background; return Step::Change;
      case key::Esc: s.opt().colours = opened; return Step::Done;
      case 'D':
      case 'd': s.opt().colours = resetColourSettings(s.palette); return Step::Done;
      default: break;
    }
  }
}

}  // namespace

void colourSettingsScreen(Session& s) {
  const ColourSettings opened = s.opt().colours;
  drawColourScreen(s);
  int previousRole = 1;
  for (int role = 1; role <= 4; ++role) drawColourLine(s, role, previousRole, false, false);
  int selected = 1;
  bool moved = false;
  for (;;) {
    drawColourLine(s, selected, previousRole, true, moved);
    Step step = readColourKey(s, selected, opened);
    if (step == Step::Done) break;
    moved = step != Step::Change;
    if (step == Step::Up) selected = selected == 1 ? 4 : selected - 1;
    if (step == Step::Down) selected = selected == 4 ? 1 : selected + 1;
  }
  s.con().selectColourRole(normal);
  s.con().setRegion(regions::fullScreen);
}

}  // namespace vk::options
