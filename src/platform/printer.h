#pragma once
// The printer. There is no parallel port here: the printer is a device or a
// file named by the environment setting VESKAROT_PRINTER (for example
// /dev/usb/lp0, or a file that a print spooler picks up). Lines go out in
// UTF-8 with CR LF line ends; a form feed is the character 12.
#include <cstdio>
#include <string>
#include <string_view>

namespace vk::platform {

constexpr const char* kPrinterVariable = "VESKAROT_PRINTER";

class Printer {
 public:
  virtual ~Printer() = default;
  virtual bool ready() = 0;                   // the printer can take output now
  virtual bool open() = 0;                    // start a print job
  virtual bool write(std::string_view cp437) = 0;
  virtual void close() = 0;
};

// The printer named by VESKAROT_PRINTER (or the given path).
class DevicePrinter : public Printer {
 public:
  explicit DevicePrinter(std::string path) : path_(std::move(path)) {}
  static std::string pathFromEnvironment();
  bool ready() override;
  bool open() override;
  bool write(std::string_view cp437) override;
  void close() override;
  ~DevicePrinter() override { close(); }

 private:
  std::string path_;
  std::FILE* out_ = nullptr;
};

}  // namespace vk::platform
