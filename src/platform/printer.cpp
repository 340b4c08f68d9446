#include "platform/printer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/cp437.h"

namespace vk::platform {

std::unique_ptr<Printer> systemPrinter() {
  std::string path = DevicePrinter::pathFromEnvironment();
  if (!path.empty()) return std::make_unique<DevicePrinter>(path);
  return std::make_unique<SpoolPrinter>();
}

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
  std::size_t slash = path_.find_last_of('/');
  std::string dir = slash == std::string::npos ? std::string() : path_.substr(0, slash);
  if (dir.empty()) dir = path_[0] == '/' ? "/" : ".";
  return access(dir.c_str(), W_OK) == 0;
}

bool DevicePrinter::open() {
  close();
  if (path_.empty()) return false;
  out_ = std::fopen(path_.c_str(), "ab");
  return out_ != nullptr;
}

std::string printerBytes(std::string_view cp437) {
  std::string text;
  for (unsigned char c : cp437) {
    if (c == '\n') text += "\r\n";
    else if (c == '\f' || c == '\r') text += char(c);
    else appendUtf8(text, cp437ToUnicode(c));
  }
  return text;
}

bool DevicePrinter::write(std::string_view cp437) {
  if (!out_) return false;
  std::string text = printerBytes(cp437);
  return std::fwrite(text.data(), 1, text.size(), out_) == text.size();
}

void DevicePrinter::close() {
  if (out_) {
    std::fclose(out_);
    out_ = nullptr;
  }
}

}  // namespace vk::platform
