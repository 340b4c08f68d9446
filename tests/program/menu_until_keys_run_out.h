#pragma once
// The main menu run on a test session until its script is used up.
#include "platform/keys.h"
#include "program/main_menu.h"
#include "testkit/test_session.h"

namespace vk::testing {

inline void runUntilKeysRunOut(TestSession& ts) {
  try {
    runMainMenu(ts.s());
  } catch (const platform::EndOfKeys&) {
  }
}

}  // namespace vk::testing
