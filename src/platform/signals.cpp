#include "platform/signals.h"

namespace vk::platform {

namespace {
volatile std::sig_atomic_t gSignal = 0;
extern "C" void noteSignal(int sig) { gSignal = sig; }
}  // namespace

void installTerminationHandlers() {
  struct sigaction sa {};
  sa.sa_handler = noteSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a blocked key read must wake up
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
  ignoreFailedWriteSignals();
}

void ignoreFailedWriteSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
}

int pendingTermination() { return gSignal; }

void throwIfTerminated() {
  if (gSignal != 0) throw Terminated{gSignal};
}

}  // namespace vk::platform
