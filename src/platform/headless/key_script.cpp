#include "platform/headless/key_script.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace lobemap {

namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};

const NamedKey kNamedKeys[] = {
    {"Enter", CharKey(kEnter)},
    {"Esc", CharKey(kEsc)},
    {"Tab", CharKey(kTab)},
    {"ShiftTab", ExtendedKey(scan::kShiftTab, kShiftLeft)},
    {"Backspace", CharKey(kBackspace)},
    {"Space", CharKey(kSpace)},
    {"Up", ExtendedKey(scan::kUp)},
    {"Down", ExtendedKey(scan::kDown)},
    {"Left", ExtendedKey(scan::kLeft)},
    {"Right", ExtendedKey(scan::kRight)},
    {"Home", ExtendedKey(scan::kHome)},
    {"End", ExtendedKey(scan::kEnd)},
    {"PgUp", ExtendedKey(scan::kPgUp)},
    {"PgDn", ExtendedKey(scan::kPgDn)},
    {"Ins", ExtendedKey(scan::kIns)},
    {"Del", ExtendedKey(scan::kDel)},
    {"Alt", AltAloneKey()},
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  std::istringstream in{std::string(line)};
  std::string w;
  while (in >> w) {
    if (w[0] == '#') break;
    words.push_back(w);
  }
  return words;
}

std::optional<int> ParseInt(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  if (name.size() == 1 && name[0] > 32 && name[0] < 127 && name[0] != '#') return CharKey(name[0]);
  for (const auto& k : kNamedKeys)
    if (k.name == name) return k.key;
  if (name.size() >= 2 && name[0] == 'F') {
    int n = 0;
    auto [p, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (ec == std::errc() && p == name.data() + name.size() && n >= 1 && n <= 10)
      return ExtendedKey(scan::kF1 + n - 1);
  }
  if (name.size() == 5 && name.substr(0, 4) == "Alt+" && IsLetter(name[4]))
    return AltLetterKey(name[4]);
  if (name.size() == 6 && name.substr(0, 5) == "Ctrl+" && IsLetter(name[5]))
    return CtrlLetterKey(name[5]);
  return std::nullopt;
}

std::vector<ScriptCommand> ParseKeyScript(std::string_view text) {
  std::vector<ScriptCommand> commands;
  int number = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string_view::npos || line[first] == '#') continue;
    line.remove_prefix(first);

    ScriptCommand c;
    c.line = number;
    if (line.substr(0, 5) == "type " || line == "type") {
      c.kind = ScriptCommand::Kind::Keys;
      for (char ch : line.substr(line.size() > 5 ? 5 : line.size()))
        c.keys.push_back(CharKey(static_cast<unsigned char>(ch)));
      commands.push_back(c);
      continue;
    }
    const auto words = Words(line);
    const std::string& verb = words[0];
    if (verb == "key") {
      if (words.size() < 2) throw ScriptError(number, "key needs at least one key name");
      for (std::size_t i = 1; i < words.size(); ++i) {
        auto k = KeyFromName(words[i]);
        if (!k) throw ScriptError(number, "unknown key name \"" + words[i] + "\"");
        c.keys.push_back(*k);
      }
    } else if (verb == "click") {
      c.kind = ScriptCommand::Kind::Click;
      auto row = words.size() > 2 ? ParseInt(words[1]) : std::nullopt;
      auto col = words.size() > 2 ? ParseInt(words[2]) : std::nullopt;
      const bool extra_ok = words.size() == 3 || (words.size() == 4 && words[3] == "right");
      if (!row || !col || !extra_ok || *row < 1 || *row > 25 || *col < 1 || *col > 80)
        throw ScriptError(number, "click needs ROW (1-25) COL (1-80) and optionally right");
      c.row = *row;
      c.col = *col;
      c.right = words.size() == 4;
    } else if (verb == "wait") {
      c.kind = ScriptCommand::Kind::Wait;
      double s = -1;
      if (words.size() == 2) {
        try {
          std::size_t used = 0;
          s = std::stod(words[1], &used);
          if (used != words[1].size()) s = -1;
        } catch (...) {
          s = -1;
        }
      }
      if (!(s >= 0) || !std::isfinite(s)) throw ScriptError(number, "wait needs SECONDS");
      c.seconds = s;
    } else if (verb == "screen") {
      if (words.size() != 3) throw ScriptError(number, "screen needs text|colors|png and FILE");
      if (words[1] == "text") {
        c.kind = ScriptCommand::Kind::ScreenText;
      } else if (words[1] == "colors") {
        c.kind = ScriptCommand::Kind::ScreenColors;
      } else if (words[1] == "png") {
        c.kind = ScriptCommand::Kind::ScreenPng;
      } else {
        throw ScriptError(number, "screen needs text, colors or png");
      }
      c.file = words[2];
    } else {
      throw ScriptError(number, "unknown command \"" + verb + "\"");
    }
    commands.push_back(c);
  }
  return commands;
}

}  // namespace lobemap
