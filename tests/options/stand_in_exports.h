#pragma once
// The exports' line as the top of the program adds it, with a stand-in for
// the export menu: the options' tests link nothing above the options.
#include "options/options_entries.h"

namespace vk::options {

inline void standInExportMenu(Session& s) { s.messageLine = "Export menu"; }

inline const AddedEntry kStandInExports{{'E', "Export (report file, web pages)"}, standInExportMenu};

}  // namespace vk::options
