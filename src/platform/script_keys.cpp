#include "platform/script_keys.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "platform/cp437.h"
#include "platform/signals.h"

namespace vk::platform {

namespace {

void addNamed(std::deque<KeyPress>& keys, std::string_view token) {
  int repeat = 1;
  if (auto star = token.find('*'); star != std::string_view::npos) {
    std::string count(token.substr(star + 1));
    try {
      repeat = std::stoi(count);
    } catch (const std::exception&) {
      throw KeyScriptError("bad repeat count in <" + std::string(token) + ">");
    }
    if (repeat < 0 || repeat > 100000) throw KeyScriptError("bad repeat count in <" + std::string(token) + ">");
    token = token.substr(0, star);
  }
  KeyPress k;
  if (token == "Hold") {
    k = kHoldKey;
  } else if (auto named = keyByName(token)) {
    k = *named;
  } else {
    throw KeyScriptError("unknown key <" + std::string(token) + ">");
  }
  for (int i = 0; i < repeat; ++i) keys.push_back(k);
}

}  // namespace

ScriptKeySource ScriptKeySource::fromText(std::string_view script) {
  ScriptKeySource src;
  std::istringstream in{std::string(script)};
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '#') continue;
    std::string cp = utf8ToCp437(line);
    for (std::size_t i = 0; i < cp.size(); ++i) {
      if (cp[i] == '<') {
        std::size_t close = cp.find('>', i + 1);
        if (close == std::string::npos) throw KeyScriptError("unclosed < in key script");
        addNamed(src.keys_, std::string_view(cp).substr(i + 1, close - i - 1));
        i = close;
      } else {
        src.keys_.push_back(plainKey(static_cast<unsigned char>(cp[i])));
      }
    }
  }
  return src;
}

ScriptKeySource ScriptKeySource::fromFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) throw KeyScriptError("cannot read key script " + path);
  std::ostringstream all;
  all << f.rdbuf();
  return fromText(all.str());
}

KeyPress ScriptKeySource::next() {
  throwIfTerminated();
  if (keys_.empty()) throw EndOfKeys{};
  KeyPress k = keys_.front();
  keys_.pop_front();
  if (k == kHoldKey) {
    for (;;) {  // only a signal ends the program now
      pause();
      throwIfTerminated();
    }
  }
  return k;
}

}  // namespace vk::platform
