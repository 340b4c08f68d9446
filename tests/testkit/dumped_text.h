#pragma once
// Listings dumped to a text file, for the tests of the areas that print
// through output/; the tournaments they list come from tournament_fixture.h.
#include <string>

#include "output/report_file.h"
#include "testkit/scratch.h"
#include "testkit/tournament_fixture.h"

namespace vk::testing {

// Runs `dump` into a text file of its own and returns what the file holds
// once it is closed.
template <typename Dump>
std::string dumpedText(const std::string& name, Dump dump) {
  ScratchDirectory dir("dump");
  {
    output::ReportFile out = output::ReportFile::toTextFile(dir.file(name), false);
    dump(out);
  }
  return readWholeFile(dir.file(name));
}

}  // namespace vk::testing
