#pragma once
// Code page 437 is the character set of every text in memory and on disk;
// these conversions are used only at the edges (terminal, text files, scripts).
#include <string>
#include <string_view>

namespace vk::platform {

char32_t cp437ToUnicode(unsigned char c);
std::string cp437ToUtf8(std::string_view cp437);
// Characters without a code page 437 form become '?'.
std::string utf8ToCp437(std::string_view utf8);
void appendUtf8(std::string& out, char32_t cp);

}  // namespace vk::platform
