#include "platform/headless/headless_front_end.h"

#include <cmath>
#include <ctime>
#include <fstream>

#include "platform/headless/cp437.h"
#include "platform/pc.h"
#include "platform/png_file.h"
#include "platform/screen_image.h"

namespace lobemap {

namespace {
// A key script never waits for real time; the clock starts at nine in the
// morning so the time of day is the same on every run.
constexpr double kStartClock = 9 * 3600.0;
constexpr double kKeyInterval = 0.05;

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}
}  // namespace

HeadlessFrontEnd::HeadlessFrontEnd(std::vector<ScriptCommand> script, std::string output_directory,
                                   std::int64_t wall_time)
    : script_(std::move(script)),
      output_directory_(std::move(output_directory)),
      wall_start_(wall_time != 0 ? wall_time : static_cast<std::int64_t>(std::time(nullptr))),
      now_(kStartClock) {}

std::int64_t HeadlessFrontEnd::WallTime() {
  return wall_start_ - static_cast<std::int64_t>(kStartClock) + static_cast<std::int64_t>(now_);
}

void HeadlessFrontEnd::Tone(double hz, double seconds) {
  tones_.push_back({hz, seconds});
  now_ += seconds;
}

void HeadlessFrontEnd::WaitInput(Pc& pc, double timeout) {
  // Only a real wait lets the next lines take effect; a mere poll sees nothing new.
  if (timeout <= 0) return;
  while (next_ < script_.size()) {
    const ScriptCommand& c = script_[next_++];
    switch (c.kind) {
      case ScriptCommand::Kind::ScreenText:
      case ScriptCommand::Kind::ScreenColors:
      case ScriptCommand::Kind::ScreenPng:
        Dump(pc, c);
        continue;
      case ScriptCommand::Kind::Keys:
        for (const Key& k : c.keys) pc.Deliver(InputEvent{InputEvent::Kind::Key, k, 0, 0, false});
        now_ += kKeyInterval;
        return;
      case ScriptCommand::Kind::Click: {
        const int x = (c.col - 1) * 8 + 4;
        const int y = pc.ScreenMode() == 0 ? (c.row - 1) * 16 + 8 : (c.row - 1) * 8 + 4;
        pc.Deliver(InputEvent{InputEvent::Kind::MouseMove, {}, x, y, false});
        pc.Deliver(InputEvent{InputEvent::Kind::MouseDown, {}, x, y, c.right});
        pc.Deliver(InputEvent{InputEvent::Kind::MouseUp, {}, x, y, c.right});
        now_ += kKeyInterval;
        return;
      }
      case ScriptCommand::Kind::Wait:
        if (work_ != nullptr) work_->WaitDone(c.seconds);
        now_ += c.seconds;
        return;
    }
  }
  // The script is used up: the session ends as after Ctrl+C.
  if (++breaks_sent_ > 3) throw ProgramExit{0};
  pc.Deliver(InputEvent{InputEvent::Kind::Key, CtrlLetterKey('C'), 0, 0, false});
  now_ += timeout;
}

void HeadlessFrontEnd::WaitInputDuring(Pc& pc, double timeout, OutsideWork& work) {
  work_ = &work;
  try {
    WaitInput(pc, timeout);
  } catch (...) {
    work_ = nullptr;
    throw;
  }
  work_ = nullptr;
}

void HeadlessFrontEnd::Dump(const Pc& pc, const ScriptCommand& c) {
  const std::string path =
      !c.file.empty() && c.file[0] == '/' ? c.file : output_directory_ + "/" + c.file;
  bool ok = false;
  switch (c.kind) {
    case ScriptCommand::Kind::ScreenText:
      ok = WriteText(path, TextDump(pc));
      break;
    case ScriptCommand::Kind::ScreenColors:
      ok = WriteText(path, ColorDump(pc));
      break;
    default:
      ok = WritePng(path, RenderScreen(pc));
      break;
  }
  if (!ok) problems_.push_back("script line " + std::to_string(c.line) + ": cannot write " + path);
}

std::string TextDump(const Pc& pc) {
  std::string out;
  for (int r = 1; r <= TextScreen::kRows; ++r) {
    for (int col = 1; col <= TextScreen::kCols; ++col)
      AppendUtf8(out, Cp437ToUnicode(pc.Text().At(r, col).ch));
    out += '\n';
  }
  return out;
}

std::string ColorDump(const Pc& pc) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int r = 1; r <= TextScreen::kRows; ++r) {
    for (int col = 1; col <= TextScreen::kCols; ++col) {
      const Cell cell = pc.Text().At(r, col);
      out += kHex[cell.back & 15];
      out += kHex[cell.fore & 15];
    }
    out += '\n';
  }
  return out;
}

}  // namespace lobemap
