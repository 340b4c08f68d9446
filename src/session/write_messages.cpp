#include "session/write_messages.h"

namespace vk {

namespace {

struct WriteFailureText {
  platform::WriteResult result;
  const char* dialog;
  const char* lineBeforeName;  // the command line's words: these, the name, a full stop
};

constexpr WriteFailureText kFailures[] = {
    {platform::WriteResult::OpenFailed, "Error opening file.", "cannot create "},
    {platform::WriteResult::WriteFailed, "Error writing to file.", "error writing to "},
};

const WriteFailureText* failureText(platform::WriteResult result) {
  for (const WriteFailureText& f : kFailures)
    if (f.result == result) return &f;
  return nullptr;
}

}  // namespace

std::string writeFailureMessage(platform::WriteResult result) {
  const WriteFailureText* f = failureText(result);
  return f ? f->dialog : "";
}

std::string writeFailureLine(platform::WriteResult result, const std::string& name) {
  const WriteFailureText* f = failureText(result);
  return f ? f->lineBeforeName + name + "." : "";
}

}  // namespace vk
