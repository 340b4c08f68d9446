#pragma once
// Where a listing goes: the screen, the printer or a text file. Listings
// write code page 437 lines; a text file gets them in UTF-8.
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/printer.h"
#include "screen/console.h"

namespace vk::output {

enum class DumpDestination : char { Screen = 'S', Printer = 'P', TextFile = 'T' };

class ReportFile {
 public:
  ReportFile() = default;
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;
  ReportFile(ReportFile&& o) noexcept { *this = std::move(o); }
  ReportFile& operator=(ReportFile&& o) noexcept;
  ~ReportFile() { close(); }

  static ReportFile toScreen(screen::Console& con);
  static ReportFile toPrinter(platform::Printer& printer);  // not open() when the printer fails
  static ReportFile toTextFile(const std::string& name, bool append,
                               platform::TextEncoding encoding = platform::TextEncoding::Utf8);

  bool isOpen() const { return kind_ != Kind::Closed; }
  DumpDestination destination() const;
  bool toScreen() const { return kind_ == Kind::Screen; }

  void write(std::string_view text);
  void writeLine(std::string_view text = {});
  void formFeed();  // the character 12
  bool failed() const { return failed_; }
  void close();

 private:
  enum class Kind { Closed, Screen, Printer, Text };
  Kind kind_ = Kind::Closed;
  screen::Console* con_ = nullptr;
  platform::Printer* printer_ = nullptr;
  std::FILE* file_ = nullptr;
  bool failed_ = false;
  platform::TextEncoding encoding_ = platform::TextEncoding::Utf8;
};

}  // namespace vk::output
