/*
 * Wraps the headless front end for tests. It records every presented screen, each distinct pause
 * screen and each tone with the screen shown at that moment. Key-script text that the test appends
 * through Play reaches the headless reader one line at a time through a ScriptFeed. When input
 * ends in kStop mode, CountIdle ends the program after enough empty waits. When the program exits
 * because of a refused script line, the failure is reported. TestPc builds this front end and the
 * Pc over the same directory.
 */
#include "support/test_pc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/headless/key_script.h"
#include "platform/os/byte_source.h"

namespace lobemap::testing {

namespace {

// A waiting program gives up this many waits (of a tenth of a second each)
// after the last line was read.
constexpr int kIdleWaits = 1000;

Files FilesIn(const std::string& directory) {
  // An empty directory name gives a default-constructed Files.
  return directory.empty() ? Files() : Files(directory);
}

bool SameText(const TextScreen& a, const TextScreen& b) {
  for (int r = 1; r <= TextScreen::kRows; ++r)
    for (int c = 1; c <= TextScreen::kCols; ++c)
      if (!(a.At(r, c) == b.At(r, c))) return false;
  return true;
}

}  // namespace

// The script text a test appends to, handed to the reader one line at a time
// so that the reader never holds a line that LinesLeft cannot see.
class ScriptFeed final : public ByteSource {
 public:
  void Append(std::string_view lines) {
    text_ += lines;
    // A final line without a newline gets one, so it stays apart from whatever the next Append
    // adds.
    if (!lines.empty() && lines.back() != '\n') text_ += '\n';
  }
  std::size_t Read(char* buffer, std::size_t size) override {
    // A read never goes past the end of the current line, so the reader cannot take lines that
    // CommandsLeft would still count. Once everything is read, it returns 0.
    const std::size_t end = text_.find('\n', pos_);
    const std::size_t n =
        std::min(size, (end == std::string::npos ? text_.size() : end + 1) - pos_);
    text_.copy(buffer, n, pos_);
    pos_ += n;
    return n;
  }
  // Whether a line not read yet holds a command (not blank, not a comment).
  bool CommandsLeft() const {
    // Lines that are empty, hold only spaces, tabs or CR, or start with '#' after them do not
    // count. "  # note" does not count, and "\tkey Enter" does.
    for (std::size_t start = pos_; start < text_.size();) {
      const std::size_t end = std::min(text_.find('\n', start), text_.size());
      const std::size_t first = text_.find_first_not_of(" \t\r", start);
      if (first < end && text_[first] != '#') return true;
      start = end + 1;
    }
    return false;
  }

 private:
  std::string text_;
  std::size_t pos_ = 0;
};

namespace {

KeyScriptReader ReaderOf(ScriptFeed*& feed) {
  auto source = std::make_unique<ScriptFeed>();
  // The raw pointer is kept before ownership moves into the reader. It stays valid as long as
  // headless_ holds that reader.
  feed = source.get();
  return KeyScriptReader(std::move(source));
}

}  // namespace

TestFrontEnd::TestFrontEnd(const TestPcOptions& options)
    : headless_(ReaderOf(feed_), FilesIn(options.Directory), options.WallTime,
                options.AtEnd == InputEnd::kBreak ? HeadlessFrontEnd::ScriptEnd::kBreak
                                                  : HeadlessFrontEnd::ScriptEnd::kAwaitMore),
      input_end_(options.AtEnd),
      has_mouse_(options.HasMouse) {}

TestFrontEnd::~TestFrontEnd() = default;

void TestFrontEnd::Play(std::string_view lines) { feed_->Append(lines); }

bool TestFrontEnd::LinesLeft() const { return feed_->CommandsLeft(); }

void TestFrontEnd::Present(const Pc& pc) {
  Screens.push_back(pc.Text());
  headless_.Present(pc);
}

void TestFrontEnd::CountIdle(double timeout) {
  // A poll (no timeout) takes no line, as in a `--play` session.
  if (timeout <= 0 || input_end_ != InputEnd::kStop) return;
  if (feed_->CommandsLeft()) {
    idle_waits_ = 0;
  } else if (++idle_waits_ > kIdleWaits) {
    throw ProgramExit{kInputEnded};
  }
}

void TestFrontEnd::WaitInput(Pc& pc, double timeout) {
  CountIdle(timeout);
  try {
    headless_.WaitInput(pc, timeout);
  } catch (const ProgramExit&) {
    ReportScriptFault();
    // The exit is rethrown so the program still ends; only the report is added.
    throw;
  }
}

void TestFrontEnd::WaitInputDuring(Pc& pc, double timeout, OutsideWork& work) {
  CountIdle(timeout);
  try {
    headless_.WaitInputDuring(pc, timeout, work);
  } catch (const ProgramExit&) {
    ReportScriptFault();
    throw;
  }
}

void TestFrontEnd::ReportScriptFault() const {
  // A mistyped line would otherwise pass for the input running out.
  if (const auto& fault = headless_.RefusedLine()) ADD_FAILURE() << "key script: " << fault->Text();
}

void TestFrontEnd::Pause(Pc& pc, double seconds) {
  // Consecutive pauses over the same text are recorded once.
  if (PauseScreens.empty() || !SameText(PauseScreens.back(), pc.Text()))
    PauseScreens.push_back(pc.Text());
  headless_.Pause(pc, seconds);
}

void TestFrontEnd::Tone(double hz, double seconds) {
  if (OnTone) OnTone(hz);
  // The screen at a tone is the last one presented, or a blank screen if none was.
  const TextScreen now = Screens.empty() ? TextScreen() : Screens.back();
  if (hz == 900) AtErrorSound.push_back(now);
  // Only an 800 Hz tone of exactly 0.25 s is taken as a beep.
  if (hz == 800 && seconds == 0.25) AtBeep.push_back(now);
  Tones.push_back({hz, seconds});
  headless_.Tone(hz, seconds);
}

const TextScreen& TestFrontEnd::LastScreen() const {
  // A static blank screen keeps the returned reference valid when nothing was presented.
  static const TextScreen k_blank;
  return Screens.empty() ? k_blank : Screens.back();
}

bool TestFrontEnd::Showed(int row, int col, const std::string& text) const {
  return std::any_of(Screens.begin(), Screens.end(),
                     [&](const TextScreen& s) { return RowHas(s, row, col, text); });
}

std::vector<std::string> TestFrontEnd::Problems() const {
  std::vector<std::string> problems = headless_.Problems();
  // A refused script line is added to the headless front end's own problems.
  if (const auto& fault = headless_.RefusedLine()) problems.push_back(fault->Text());
  return problems;
}

TestPc::TestPc(const TestPcOptions& options)
    : Front(options),
      Machine(Front, FilesIn(options.Directory), options.Adapter, options.FixedTime) {}

std::string RowText(const TextScreen& screen, int row) {
  std::string s;
  for (int c = 1; c <= TextScreen::kCols; ++c) s += static_cast<char>(screen.At(row, c).Ch);
  return s;
}

bool RowHas(const TextScreen& screen, int row, int col, const std::string& text) {
  // Row and column are 1-based. RowHas(s, 2, 5, "File") compares bytes 4 to 7 of row 2.
  return RowText(screen, row).compare(static_cast<std::size_t>(col - 1), text.size(), text) == 0;
}

}  // namespace lobemap::testing
