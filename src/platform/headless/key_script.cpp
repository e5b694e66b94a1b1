/*
 * Turns the lines of a key script into ScriptCommand values as they are asked for. ReadLine pulls
 * bytes from the ByteSource in chunks, cuts them at newlines, drops a trailing CR and refuses
 * overlong lines. ParseLine checks a single line's verb and arguments, and KeyFromName resolves
 * the names a `key` line uses. Next skips blank and comment lines, numbers each line, and uses
 * held_ to keep press and release paired across lines. OpenKeyScript and KeyScriptFromText supply
 * the sources; ParseKeyScript drains a reader into a vector.
 */
#include "platform/headless/key_script.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <sstream>

namespace lobemap {

namespace {

struct NamedKey {
  std::string_view Name;
  Key Value;
};

// KeyFromName searches this table with an exact, case-sensitive comparison, so "enter" or "ESC"
// match nothing.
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

// Only a word's first character is tested, so "key Enter #x" gives {"key", "Enter"}, while a word
// such as "a#b" is kept whole.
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

// The whole string must be a decimal int: "12x", "" and values too large for int give nothing. A
// leading '-' is accepted, and callers' range checks then reject it.
std::optional<int> ParseInt(const std::string& s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<Key> KeyFromName(std::string_view name) {
  // Checked first, so any one-character printable name other than '#' is that character; "F" alone
  // is the letter F, not a function key.
  if (name.size() == 1 && name[0] > 32 && name[0] < 127 && name[0] != '#') return CharKey(name[0]);
  for (const auto& k : kNamedKeys)
    if (k.Name == name) return k.Value;
  // The digits after "F" must form the whole rest of the name and lie between 1 and 10. "F3" gives
  // scan::kF1 + 2, while "F0", "F11" and "F1x" fall through to nothing.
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

namespace {

// A piece of a refused line as the message quotes it: cut short, and with
// control and non-ASCII bytes written as \xNN so nothing odd reaches a terminal.
std::string Quote(std::string_view text) {
  constexpr std::size_t kShown = 40;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  // A 50-byte text shows its first 40 bytes followed by "...". A tab byte 9 becomes \x09, from its
  // high nibble 0 and low nibble 9.
  for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 32 || c > 126) {
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > kShown) out += "...";
  return out + "\"";
}

// Row and column of a mouse command, and the optional "right"; false when
// they are not there.
bool ParseCell(const std::vector<std::string>& words, ScriptCommand& c) {
  // words[0] is the verb, so row and column are read only when at least three words exist. "click
  // 3 10 right" gives Row 3, Col 10.
  auto row = words.size() > 2 ? ParseInt(words[1]) : std::nullopt;
  auto col = words.size() > 2 ? ParseInt(words[2]) : std::nullopt;
  const bool extra_ok = words.size() == 3 || (words.size() == 4 && words[3] == "right");
  if (!row || !col || !extra_ok || *row < 1 || *row > 25 || *col < 1 || *col > 80) return false;
  c.Row = *row;
  c.Col = *col;
  // A fourth word can only be "right" here, because extra_ok has already required it.
  c.Right = words.size() == 4;
  return true;
}

using LineResult = Result<std::optional<ScriptCommand>, ScriptFault>;

// One line without its line end; nothing for a blank line or a comment.
LineResult ParseLine(std::string_view line, int number) {
  auto refuse = [number](std::string message) { return Fail(ScriptFault{number, message}); };
  const std::size_t first = line.find_first_not_of(" \t");
  // An empty optional, not a fault: Next skips it and reads on.
  if (first == std::string_view::npos || line[first] == '#') return std::optional<ScriptCommand>();
  line.remove_prefix(first);

  ScriptCommand c;
  c.Line = number;
  // `type` is handled before Words so that '#' and spaces in its text survive byte for byte. A
  // bare "type" yields no keys.
  if (line.substr(0, 5) == "type " || line == "type") {
    c.What = ScriptCommand::Kind::kKeys;
    for (char ch : line.substr(line.size() > 5 ? 5 : line.size()))
      c.Keys.push_back(CharKey(static_cast<unsigned char>(ch)));
    return std::optional(c);
  }
  const auto words = Words(line);
  // words cannot be empty here: the line's first non-blank character is not '#', so its first word
  // is kept.
  const std::string& verb = words[0];
  // c.What keeps its default kKeys.
  if (verb == "key") {
    if (words.size() < 2) return refuse("key needs at least one key name");
    for (std::size_t i = 1; i < words.size(); ++i) {
      auto k = KeyFromName(words[i]);
      if (!k) return refuse("unknown key name " + Quote(words[i]));
      c.Keys.push_back(*k);
    }
  } else if (verb == "click" || verb == "press") {
    c.What = verb == "click" ? ScriptCommand::Kind::kClick : ScriptCommand::Kind::kPress;
    if (!ParseCell(words, c))
      return refuse(verb + " needs ROW (1-25) COL (1-80) and optionally right");
  } else if (verb == "wheel") {
    c.What = ScriptCommand::Kind::kWheel;
    // words[1] and words[2] are read only when exactly four words were given, so short lines never
    // index past the end.
    const bool turn = words.size() == 4 && (words[3] == "up" || words[3] == "down");
    auto row = turn ? ParseInt(words[1]) : std::nullopt;
    auto col = turn ? ParseInt(words[2]) : std::nullopt;
    if (!row || !col || *row < 1 || *row > 25 || *col < 1 || *col > 80)
      return refuse("wheel needs ROW (1-25) COL (1-80) and up or down");
    c.Row = *row;
    c.Col = *col;
    c.Notches = words[3] == "up" ? 1 : -1;
  } else if (verb == "release") {
    c.What = ScriptCommand::Kind::kRelease;
    if (words.size() != 1) return refuse("release takes nothing more");
  } else if (verb == "wait") {
    c.What = ScriptCommand::Kind::kWait;
    double s = -1;
    if (words.size() == 2) {
      try {
        std::size_t used = 0;
        // stod also accepts forms such as "1e2". The check that `used` covers the whole word
        // refuses trailing text such as "2s".
        s = std::stod(words[1], &used);
        if (used != words[1].size()) s = -1;
      } catch (...) {
        s = -1;
      }
    }
    // A day at most: waits beyond any session's length would only take the
    // virtual clock where it can no longer count.
    if (!(s >= 0) || s > kLongestWait) {
      return refuse("wait needs SECONDS from 0 to " +
                    std::to_string(static_cast<int>(kLongestWait)));
    }
    c.Seconds = s;
  } else if (verb == "screen") {
    if (words.size() != 3) return refuse("screen needs text|colors|png and FILE");
    if (words[1] == "text") {
      c.What = ScriptCommand::Kind::kScreenText;
    } else if (words[1] == "colors") {
      c.What = ScriptCommand::Kind::kScreenColors;
    } else if (words[1] == "png") {
      c.What = ScriptCommand::Kind::kScreenPng;
    } else {
      return refuse("screen needs text, colors or png");
    }
    // Words split on whitespace, so a file name cannot contain spaces. A name starting with '#' is
    // dropped as a comment, which leaves two words and gets the line refused.
    c.File = words[2];
  } else {
    return refuse("unknown command " + Quote(verb));
  }
  return std::optional(c);
}

}  // namespace

KeyScriptReader::KeyScriptReader(std::unique_ptr<ByteSource> source) : source_(std::move(source)) {}

// A line may span several refills. Its length is checked after each chunk, so an endless line is
// refused once it passes kMaxLineLength instead of growing without bound.
Result<std::optional<std::string>, ScriptFault> KeyScriptReader::ReadLine() {
  std::string line;
  bool any = false;
  for (;;) {
    if (pos_ == buffer_.size()) {
      // Asked again at every call: a source that grows (a test's) goes on.
      buffer_.resize(4096);
      // The buffer is shrunk to the count actually read; an empty buffer means the source has
      // nothing more for now.
      buffer_.resize(source_->Read(buffer_.data(), buffer_.size()));
      pos_ = 0;
      if (buffer_.empty()) break;
      continue;
    }
    any = true;
    const std::size_t newline = buffer_.find('\n', pos_);
    const std::size_t end = newline == std::string::npos ? buffer_.size() : newline;
    line.append(buffer_, pos_, end - pos_);
    pos_ = newline == std::string::npos ? end : end + 1;
    // A CR of a CR LF line end does not count towards the length.
    const std::size_t length = line.size() - (!line.empty() && line.back() == '\r' ? 1 : 0);
    if (length > kMaxLineLength) {
      // line_ counts only completed lines, so this line's number is line_ + 1.
      return Fail(ScriptFault{line_ + 1, "line longer than " + std::to_string(kMaxLineLength) +
                                             " characters: " + Quote(line)});
    }
    if (newline != std::string::npos) break;
  }
  // any stays false only when the source gave no byte since the last line. A final line with no
  // newline still has any set and is returned.
  if (!any) return std::optional<std::string>();
  ++line_;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return std::optional(line);
}

Result<std::optional<ScriptCommand>, ScriptFault> KeyScriptReader::Next() {
  for (;;) {
    auto line = ReadLine();
    if (!line) return Fail(line.Why());
    if (!*line) return std::optional<ScriptCommand>();
    // ReadLine has already incremented line_, so it is this line's number.
    LineResult parsed = ParseLine(**line, line_);
    if (!parsed || !*parsed) {
      if (parsed) continue;
      return parsed;
    }
    const ScriptCommand& c = **parsed;
    // held_ carries across lines. After "press 2 2", a following "click 3 3" is refused on its own
    // line. A release with no press before it is refused in the same way.
    if (c.What == ScriptCommand::Kind::kPress || c.What == ScriptCommand::Kind::kClick) {
      if (held_) return Fail(ScriptFault{line_, "the button is still down: release it first"});
      held_ = c.What == ScriptCommand::Kind::kPress;
    } else if (c.What == ScriptCommand::Kind::kRelease) {
      if (!held_) return Fail(ScriptFault{line_, "release needs a press before it"});
      held_ = false;
    }
    return parsed;
  }
}

std::unique_ptr<ByteSource> OpenKeyScript(const std::string& path) {
  // read(2) hands over what has arrived, so a line written into a pipe takes
  // effect at once instead of waiting for a full buffer.
  class FdSource final : public ByteSource {
   public:
    explicit FdSource(int fd) : fd_(fd) {}
    ~FdSource() override { ::close(fd_); }
    FdSource(const FdSource&) = delete;
    FdSource& operator=(const FdSource&) = delete;
    std::size_t Read(char* buffer, std::size_t size) override {
      for (;;) {
        const ssize_t n = ::read(fd_, buffer, size);
        if (n >= 0) return static_cast<std::size_t>(n);
        // EINTR is retried. Any other error returns 0, which the reader takes as the end of the
        // data.
        if (errno != EINTR) return 0;  // a read error ends the script like its end
      }
    }

   private:
    int fd_;
  };
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  // Opening a directory read-only succeeds, so fstat is needed to refuse it. Otherwise its reads
  // would fail and the session would see an empty script.
  if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<FdSource>(fd);
}

KeyScriptReader KeyScriptFromText(std::string_view text) {
  // The reader needs the text for as long as it reads; a copy keeps it.
  struct OwnedText final : ByteSource {
    // Text is declared before Source, so it is built before Source takes a view of it. The object
    // lives behind a unique_ptr and never moves, so the view stays valid.
    explicit OwnedText(std::string_view t) : Text(t), Source(Text) {}
    std::size_t Read(char* buffer, std::size_t size) override { return Source.Read(buffer, size); }
    std::string Text;
    MemorySource Source;
  };
  return KeyScriptReader(std::make_unique<OwnedText>(text));
}

// At the first fault, the commands gathered so far are dropped and only the fault is returned.
Result<std::vector<ScriptCommand>, ScriptFault> ParseKeyScript(std::string_view text) {
  KeyScriptReader reader = KeyScriptFromText(text);
  std::vector<ScriptCommand> commands;
  for (;;) {
    auto c = reader.Next();
    if (!c) return Fail(c.Why());
    if (!*c) return commands;
    commands.push_back(std::move(**c));
  }
}

}  // namespace lobemap
