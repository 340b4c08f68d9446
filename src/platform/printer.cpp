#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/cp437.h"

namespace vk::platform {

std::string DevicePrinter::pathFromEnvironment() {
  const char* p = std::getenv(kPrinterVariable);
  return p ? std::string(p) : std::string();
}

bool DevicePrinter::ready() {
  if (path_.empty()) return false;
  struct stat st {};
  if (stat(path_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return false;
    return access(path_.c_str(), W_OK) == 0;
  }
  // A file that does not exist yet is ready when its folder can take it.
  std::string dir = path_.substr(0, path_.find_last_of('/') == std::string::npos ? 0 : path_.find_last_of('/'));
  if (dir.empty()) dir = path_[0] == '/' ? "/" : ".";
  return access(dir.c_str(), W_OK) == 0;
}

bool DevicePrinter::open() {
  close();
  if (path_.empty()) return false;
  out_ = std::fopen(path_.c_str(), "ab");
  return out_ != nullptr;
}

bool DevicePrinter::write(std::string_view cp437) {
  if (!out_) return false;
  std::string text;
  for (unsigned char c : cp437) {
    if (c == '\n') text += "\r\n";
    else if (c == '\f' || c == '\r') text += char(c);
    else appendUtf8(text, cp437ToUnicode(c));
  }
  return std::fwrite(text.data(), 1, text.size(), out_) == text.size();
}

void DevicePrinter::close() {
  if (out_) {
    std::fclose(out_);
    out_ = nullptr;
  }
}

}  // namespace vk::platform
