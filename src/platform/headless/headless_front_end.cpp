#include "platform/headless/headless_front_end.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/pc/cp437.h"
#include "platform/pc/pc.h"
#include "platform/pc/screen_image.h"
#include "platform/png/png_file.h"

namespace lobemap {

namespace {
// A key script never waits for real time; the clock starts at nine in the
// morning so the time of day is the same on every run.
constexpr double kStartClock = 9 * 3600.0;
constexpr double kKeyInterval = 0.05;
// What a wait without a line to take lets pass (a script still being
// written, or the session's end).
constexpr double kIdleWait = 0.1;
}  // namespace

HeadlessFrontEnd::HeadlessFrontEnd(KeyScriptReader script, Files output_files,
                                   std::int64_t wall_time, ScriptEnd at_end)
    : script_(std::move(script)),
      at_end_(at_end),
      output_files_(std::move(output_files)),
      wall_start_(wall_time != 0 ? wall_time : static_cast<std::int64_t>(std::time(nullptr))),
      now_(kStartClock) {}

std::int64_t HeadlessFrontEnd::WallTime() {
  return wall_start_ - static_cast<std::int64_t>(kStartClock) + static_cast<std::int64_t>(now_);
}

void HeadlessFrontEnd::Tone(double hz, double seconds) {
  tones_.push_back({hz, seconds});
  now_ += seconds;
}

std::optional<ScriptCommand> HeadlessFrontEnd::NextCommand() {
  if (fault_ || (script_done_ && at_end_ == ScriptEnd::kBreak)) return std::nullopt;
  auto c = script_.Next();
  if (!c) {
    script_done_ = true;
    fault_ = c.Why();
    throw ProgramExit{2, c.Why().Text()};
  }
  script_done_ = !*c;
  return *c;
}

void HeadlessFrontEnd::WaitInput(Pc& pc, double timeout) {
  // Only a real wait lets the next lines take effect; a mere poll sees nothing new.
  if (timeout <= 0) return;
  // A wait for input alone passes the virtual time a script line takes when
  // there is none.
  timeout = std::min(timeout, kIdleWait);
  auto mouse = [&pc](InputEvent::Kind kind, int x, int y, bool right) {
    pc.Deliver(InputEvent{kind, {}, x, y, right});
  };
  while (std::optional<ScriptCommand> next = NextCommand()) {
    const ScriptCommand& c = *next;
    switch (c.What) {
      case ScriptCommand::Kind::kScreenText:
      case ScriptCommand::Kind::kScreenColors:
      case ScriptCommand::Kind::kScreenPng:
        Dump(pc, c);
        continue;
      case ScriptCommand::Kind::kKeys:
        for (const Key& k : c.Keys) pc.Deliver(InputEvent{InputEvent::Kind::kKey, k, 0, 0, false});
        now_ += kKeyInterval;
        return;
      case ScriptCommand::Kind::kClick:
      case ScriptCommand::Kind::kPress: {
        held_x_ = (c.Col - 1) * 8 + 4;
        held_y_ = pc.ScreenMode() == 0 ? (c.Row - 1) * 16 + 8 : (c.Row - 1) * 8 + 4;
        held_right_ = c.Right;
        mouse(InputEvent::Kind::kMouseMove, held_x_, held_y_, false);
        mouse(InputEvent::Kind::kMouseDown, held_x_, held_y_, c.Right);
        if (c.What == ScriptCommand::Kind::kClick)
          mouse(InputEvent::Kind::kMouseUp, held_x_, held_y_, c.Right);
        now_ += kKeyInterval;
        return;
      }
      case ScriptCommand::Kind::kWheel: {
        // The pointer goes to the cell (a held button stays down, wherever it went down).
        const int x = (c.Col - 1) * 8 + 4;
        const int y = pc.ScreenMode() == 0 ? (c.Row - 1) * 16 + 8 : (c.Row - 1) * 8 + 4;
        mouse(InputEvent::Kind::kMouseMove, x, y, false);
        InputEvent wheel;
        wheel.What = InputEvent::Kind::kWheel;
        wheel.Notches = c.Notches;
        pc.Deliver(wheel);
        now_ += kKeyInterval;
        return;
      }
      case ScriptCommand::Kind::kRelease:
        mouse(InputEvent::Kind::kMouseUp, held_x_, held_y_, held_right_);
        now_ += kKeyInterval;
        return;
      case ScriptCommand::Kind::kWait:
        if (work_ != nullptr) work_->WaitDone(c.Seconds, -1);
        now_ += c.Seconds;
        return;
    }
  }
  if (at_end_ == ScriptEnd::kAwaitMore) {
    now_ += timeout;
    return;
  }
  // The script is used up: the session ends as after Ctrl+C.
  if (++breaks_sent_ > 3) throw ProgramExit{0};
  pc.Deliver(InputEvent{InputEvent::Kind::kKey, CtrlLetterKey('C'), 0, 0, false});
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
  WriteResult written;
  switch (c.What) {
    case ScriptCommand::Kind::kScreenText:
      written = output_files_.WriteFile(c.File, TextDump(pc));
      break;
    case ScriptCommand::Kind::kScreenColors:
      written = output_files_.WriteFile(c.File, ColorDump(pc));
      break;
    default:
      written = WritePng(output_files_, c.File, AsViewed(RenderScreen(pc)));
      break;
  }
  if (!written)
    problems_.push_back("script line " + std::to_string(c.Line) + ": cannot write " + c.File);
}

std::string TextDump(const Pc& pc) { return TextDump(pc.Text()); }

std::string TextDump(const TextScreen& screen) {
  std::string out;
  for (int r = 1; r <= TextScreen::kRows; ++r) {
    for (int col = 1; col <= TextScreen::kCols; ++col)
      AppendUtf8(out, Cp437ToUnicode(screen.At(r, col).Ch));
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
      out += kHex[cell.Back & 15];
      out += kHex[cell.Fore & 15];
    }
    out += '\n';
  }
  return out;
}

}  // namespace lobemap
