#pragma once
// Runs the real interactive program in-process on the headless PC, in a fresh
// directory, from a key script; screen dumps and written files land in that
// directory for the test to read.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/nec_engine.h"
#include "platform/headless/headless_front_end.h"
#include "platform/pc/pc.h"
#include "platform/pc/screen_image.h"

namespace lobemap::testing {

class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  // Copies tests/fixtures/<relative> into the directory under its own name.
  void CopyFixture(const std::string& relative) const;
  void Write(const std::string& name, const std::string& content) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;

 private:
  std::string path_;
};

// Makes directories of 200-character names inside `top`, one in the other,
// until the absolute name is longer than the system takes in one call, and
// returns that name (the directory goes with `top`).
std::string MakeDeepDirectory(const TempDirectory& top);

struct SessionResult {
  int Status = -1;
  std::vector<ToneEvent> Tones;
  // Text screens seen during the program's pauses (a message shown for two
  // seconds, for instance), in order.
  std::vector<std::string> PauseScreens;
  std::vector<std::string> Problems;
};

struct SessionOptions {
  AdapterType Adapter = AdapterType::kVga;
  std::int64_t WallTime = 1700000000;  // 2023-11-14 22:13:20 UTC
  // The moment plots show: the same, in UTC, whatever the machine's time zone.
  std::optional<std::int64_t> SourceDateEpoch = 1700000000;
  // Runs on the PC before the program starts (to make writes fail, say).
  std::function<void(Pc&)> Prepare;
  // The NEC engine Run NEC Input File starts.
  std::string NecEngine = kDefaultNecEngine;
};

// Runs the program with `script` in `dir` (the current directory of the
// session and the directory screen dumps go to).
SessionResult RunSession(const std::string& script, const TempDirectory& dir,
                         const SessionOptions& options = {});

// The lines of a `screen text` dump.
std::vector<std::string> ReadTextDump(const TempDirectory& dir, const std::string& name);
// The bytes of tests/fixtures/<relative>.
std::string ReadFixtureFile(const std::string& relative);
// Script lines that pick the n-th name (from 1) of a file list.
std::string PickKeys(int n);
// The first row (from 0) of a text dump showing `text`; -1 when none does.
int RowShowing(const std::vector<std::string>& lines, const std::string& text);
// The two colour digits of the cell where `text` starts, from the text dump
// NAME.txt and the colour dump NAME.col of one screen; "missing" when no row
// shows it.
std::string ColoursAt(const TempDirectory& dir, const std::string& name, const std::string& text);
// Whether any line shows `text`.
bool Shows(const std::vector<std::string>& lines, const std::string& text);
// The lines of a text dump held in memory (a pause screen).
std::vector<std::string> SplitLines(const std::string& dump);
// Whether one of the pause screens shows `text` on `row` starting at `col`
// (an ASCII-only start of the row is assumed).
bool ShownDuringAPause(const SessionResult& r, int row, int col, const std::string& text);
// Reads a PNG written by `screen png` or a hard copy.
Image ReadPngFile(const std::string& path);

}  // namespace lobemap::testing
