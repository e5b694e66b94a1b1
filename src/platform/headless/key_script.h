#pragma once
// Key scripts: the input of a headless session, one command a line.
//   key NAME ...          keys by name (a printable character, Enter, Esc, Tab,
//                         ShiftTab, Backspace, Space, Up, Down, Left, Right, Home,
//                         End, PgUp, PgDn, Ins, Del, F1..F10, Alt, Alt+X, Ctrl+X)
//   type TEXT             the characters of TEXT as keys
//   click ROW COL [right] a mouse click on a text cell
//   press ROW COL [right] the button goes down on a text cell and stays down
//   release               the button held by `press` goes up where it went down
//   wheel ROW COL up|down the pointer moves to a text cell and the wheel turns one notch
//   wait SECONDS          the virtual clock advances (a day at most)
//   screen text|colors|png FILE
// A line whose first non-blank character is "#" is a comment, and so is the
// rest of a line from a word that starts with "#" (except in `type` lines,
// whose text is taken as it stands: `type #` types the "#" key).
// Scripts are read one line at a time as the session runs, so a script can be
// endless or come through a pipe; each line is checked as it is read.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/byte_source.h"
#include "platform/pc/keys.h"
#include "platform/result.h"

namespace lobemap {

// The longest `wait` a script may ask for, in seconds.
inline constexpr double kLongestWait = 86400;

struct ScriptCommand {
  enum class Kind {
    kKeys,
    kClick,
    kPress,
    kRelease,
    kWheel,
    kWait,
    kScreenText,
    kScreenColors,
    kScreenPng
  };
  Kind What = Kind::kKeys;
  std::vector<Key> Keys;
  int Row = 0, Col = 0;
  bool Right = false;
  int Notches = 0;  // wheel: 1 up, -1 down
  double Seconds = 0;
  std::string File;
  int Line = 0;  // line number in the script, from 1
};

// Why a line of a script was refused.
struct ScriptFault {
  int Line = 0;  // from 1
  std::string Message;
  // "script line N: what is wrong".
  std::string Text() const { return "script line " + std::to_string(Line) + ": " + Message; }
};

// The key a script names, or nothing when the name means no key.
std::optional<Key> KeyFromName(std::string_view name);

// Hands out the commands of a script one at a time, reading only as far as
// the next command.
class KeyScriptReader {
 public:
  // Longer lines are refused: no script needs them, and an endless line
  // (a device, a binary file) must not fill the memory.
  static constexpr std::size_t kMaxLineLength = 1000;

  explicit KeyScriptReader(std::unique_ptr<ByteSource> source);
  // The next command, or nothing at the end of the script (for now: the
  // source is asked again at the next call); the fault of a line it cannot
  // understand.
  Result<std::optional<ScriptCommand>, ScriptFault> Next();

 private:
  // The next line without its line end, or nothing at the end of the data.
  Result<std::optional<std::string>, ScriptFault> ReadLine();

  std::unique_ptr<ByteSource> source_;
  std::string buffer_;
  std::size_t pos_ = 0;
  int line_ = 0;
  bool held_ = false;  // a `press` waits for its `release`
};

// The script file at `path`, read as its lines arrive (a pipe or a FIFO
// works); nullptr when it cannot be opened.
std::unique_ptr<ByteSource> OpenKeyScript(const std::string& path);
// A reader of a script held in memory.
KeyScriptReader KeyScriptFromText(std::string_view text);
// Parses a whole script held in memory; the fault of the first line it
// cannot understand.
Result<std::vector<ScriptCommand>, ScriptFault> ParseKeyScript(std::string_view text);

}  // namespace lobemap
