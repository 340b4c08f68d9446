#pragma once
// Text on its way into a page: code page 437 to UTF-8, then escaped, so a
// name typed as markup shows as typed and injects nothing.
#include <string>
#include <string_view>

namespace vk::web {

// & < > " ' as character references; everything else unchanged.
std::string escapeHtml(std::string_view utf8);
// A code page 437 text from the tournament, ready for a page.
std::string htmlText(std::string_view cp437);

}  // namespace vk::web
