#pragma once
// Key scripts: the input of a headless session, one command a line.
//   key NAME ...          keys by name (a printable character, Enter, Esc, Tab,
//                         ShiftTab, Backspace, Space, Up, Down, Left, Right, Home,
//                         End, PgUp, PgDn, Ins, Del, F1..F10, Alt, Alt+X, Ctrl+X)
//   type TEXT             the characters of TEXT as keys
//   click ROW COL [right] a mouse click on a text cell
//   wait SECONDS          the virtual clock advances
//   screen text|colors|png FILE
// A line whose first non-blank character is "#" is a comment, and so is the
// rest of a line from a word that starts with "#" (except in `type` lines,
// whose text is taken as it stands: `type #` types the "#" key).
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace lobemap {

struct ScriptCommand {
  enum class Kind { Keys, Click, Wait, ScreenText, ScreenColors, ScreenPng };
  Kind kind = Kind::Keys;
  std::vector<Key> keys;
  int row = 0, col = 0;
  bool right = false;
  double seconds = 0;
  std::string file;
  int line = 0;  // line number in the script, from 1
};

class ScriptError : public std::runtime_error {
 public:
  ScriptError(int line, const std::string& message)
      : std::runtime_error("script line " + std::to_string(line) + ": " + message), line_(line) {}
  int Line() const { return line_; }

 private:
  int line_;
};

// The key a script names, or nothing when the name means no key.
std::optional<Key> KeyFromName(std::string_view name);
// Parses a whole script; throws ScriptError naming the first line it cannot understand.
std::vector<ScriptCommand> ParseKeyScript(std::string_view text);

}  // namespace lobemap
