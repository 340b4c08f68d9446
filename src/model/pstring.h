#pragma once
// A text of fixed capacity, as the records hold it: storing a longer text
// cuts it. Bytes are code page 437.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vk {

template <std::size_t Capacity>
class PString {
 public:
  PString() = default;
  PString(std::string_view s) { assign(s); }  // NOLINT: texts convert freely
  PString& operator=(std::string_view s) {
    assign(s);
    return *this;
  }
  void assign(std::string_view s) {
    length_ = std::uint8_t(s.size() < Capacity ? s.size() : Capacity);
    for (std::size_t i = 0; i < Capacity; ++i) chars_[i] = i < length_ ? s[i] : '\0';
  }
  std::string_view view() const { return std::string_view(chars_.data(), length_); }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }  // NOLINT
  std::size_t size() const { return length_; }
  bool empty() const { return length_ == 0; }
  static constexpr std::size_t capacity() { return Capacity; }
  bool operator==(std::string_view o) const { return view() == o; }
  bool operator!=(std::string_view o) const { return view() != o; }
  bool operator==(const PString& o) const { return view() == o.view(); }
  bool operator!=(const PString& o) const { return view() != o.view(); }

  // Raw access for the file format: the length byte and all character
  // positions, including those past the length.
  std::uint8_t rawLength() const { return length_; }
  const std::array<char, Capacity>& rawChars() const { return chars_; }
  void setRaw(std::uint8_t length, const char* chars) {
    length_ = length > Capacity ? std::uint8_t(Capacity) : length;
    for (std::size_t i = 0; i < Capacity; ++i) chars_[i] = chars[i];
  }

 private:
  std::uint8_t length_ = 0;
  std::array<char, Capacity> chars_{};
};

}  // namespace vk
