#pragma once
// The program can be ended from outside (the terminal closed, a kill). The
// handlers only note the signal; the key readers notice it and throw
// Terminated, so that the program can rescue unsaved data and restore the
// terminal outside the signal handler.
#include <csignal>

namespace vk::platform {

struct Terminated {
  int signal;
};

// SIGINT, SIGTERM, SIGHUP noted; SIGPIPE and SIGXFSZ ignored, so that a
// printer whose reader left or a file-size limit makes the write fail (and
// be reported) instead of ending the program with nothing rescued.
void installTerminationHandlers();

// SIGPIPE and SIGXFSZ ignored alone: what runs without a terminal reports a
// write to a reader that left, or past a file-size limit, as a failed write.
void ignoreFailedWriteSignals();
int pendingTermination();  // the signal received, or 0
void throwIfTerminated();  // throws Terminated when one was received

}  // namespace vk::platform
