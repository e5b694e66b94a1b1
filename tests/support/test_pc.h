#pragma once
// The one front end of the tests: the headless front end `lobemap --play`
// runs on, fed with key-script lines that a test appends as it goes
// (front.Play("key Down\nkey Enter")), and recording what tests look at:
// the screens shown, the screen at each pause, error sound and beep, the tones.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_front_end.h"
#include "platform/os/files.h"
#include "platform/pc/front_end.h"
#include "platform/pc/pc.h"
#include "platform/pc/text_screen.h"
#include "support/printers.h"

namespace lobemap::testing {

// What happens when the program waits on and the script has no line left.
enum class InputEnd {
  // After a while of virtual time, ProgramExit{kInputEnded}: the screen stays
  // as it was, for the test to look at, and a test can never hang.
  kStop,
  // As `lobemap --play`: Ctrl+C, and ProgramExit{0} after the third.
  kBreak,
};
inline constexpr int kInputEnded = 99;

struct TestPcOptions {
  // The current directory, where screen dumps go too; empty: the process's.
  std::string Directory{};
  AdapterType Adapter = AdapterType::kVga;
  std::int64_t WallTime = 1700000000;  // 2023-11-14 22:13:20 UTC
  // The moment the PC's date and time always tell (SOURCE_DATE_EPOCH).
  std::optional<std::int64_t> FixedTime{};
  InputEnd AtEnd = InputEnd::kStop;
  bool HasMouse = true;
};

class ScriptFeed;

class TestFrontEnd final : public FrontEnd {
 public:
  explicit TestFrontEnd(const TestPcOptions& options);
  ~TestFrontEnd() override;
  TestFrontEnd(const TestFrontEnd&) = delete;
  TestFrontEnd& operator=(const TestFrontEnd&) = delete;

  // Appends key-script lines (a line end is added when missing); they take
  // effect as the program waits, one line a wait, as in a `--play` session.
  // A line the script language refuses fails the test.
  void Play(std::string_view lines);
  // Whether some appended line has not been read yet.
  bool LinesLeft() const;

  void Present(const Pc& pc) override;
  void WaitInput(Pc& pc, double timeout) override;
  void WaitInputDuring(Pc& pc, double timeout, OutsideWork& work) override;
  void Pause(Pc& pc, double seconds) override;
  double Clock() override { return headless_.Clock(); }
  std::int64_t WallTime() override { return headless_.WallTime(); }
  void Tone(double hz, double seconds) override;
  bool HasMouse() const override { return has_mouse_; }

  int ErrorSounds() const { return static_cast<int>(AtErrorSound.size()); }
  int Beeps() const { return static_cast<int>(AtBeep.size()); }
  // Whether some presented screen had `text` at row, col.
  bool Showed(int row, int col, const std::string& text) const;
  // The screen shown last (the one the program waited on when input ran out);
  // a blank one before the first.
  const TextScreen& LastScreen() const;
  // Dumps that could not be written, and a script line that was refused.
  std::vector<std::string> Problems() const;

  // Runs at every tone before it sounds (a test can make it fail).
  std::function<void(double hz)> OnTone;

  std::vector<ToneEvent> Tones;

  // Every screen presented; the screen at each pause (a run of equal ones
  // once), at each error sound (its first tone, 900 Hz) and at each beep.
  std::vector<TextScreen> Screens, PauseScreens, AtErrorSound, AtBeep;

 private:
  void CountIdle(double timeout);
  void ReportScriptFault() const;

  ScriptFeed* feed_ = nullptr;  // owned by the script reader inside headless_
  HeadlessFrontEnd headless_;
  InputEnd input_end_;
  bool has_mouse_;
  int idle_waits_ = 0;
};

// A PC on the test front end.
class TestPc {
 public:
  explicit TestPc(const TestPcOptions& options = {});
  TestPc(const TestPc&) = delete;
  TestPc& operator=(const TestPc&) = delete;

  void Play(std::string_view lines) { Front.Play(lines); }
  // Whether input is left: lines not read yet, or input the PC holds that the
  // program has not taken.
  bool Pending() const { return Front.LinesLeft() || Machine.InputWaiting(); }

  TestFrontEnd Front;
  Pc Machine;
};

// The text of row `row` (1-based) of the text screen, as stored bytes.
std::string RowText(const TextScreen& screen, int row);
// Whether `row` of the screen holds `text` from column `col`.
bool RowHas(const TextScreen& screen, int row, int col, const std::string& text);

}  // namespace lobemap::testing
