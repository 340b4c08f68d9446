#include "web/html_text.h"

#include "platform/cp437.h"

namespace vk::web {

std::string escapeHtml(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char c : utf8) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c; break;
    }
  }
  return out;
}

// Code page 437 gives the control bytes glyphs; a page shows them as those
// glyphs too, so nothing invisible reaches the markup.
std::string htmlText(std::string_view cp437) {
  std::string utf8;
  for (unsigned char c : cp437) platform::appendUtf8(utf8, platform::cp437ToUnicode(c));
  return escapeHtml(utf8);
}

}  // namespace vk::web
