#pragma once
// A program on the fake PC in a fresh directory, with the screens it showed
// recorded, for the interactive parts of NEC input generation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "shell/program.h"
#include "support/fake_front_end.h"

namespace lobemap::testing {

// Keeps every screen presented, and the screen showing at each error sound
// (its first tone, 900 Hz) and each beep.
class RecordingFrontEnd : public FakeFrontEnd {
 public:
  void Present(const Pc& pc) override {
    FakeFrontEnd::Present(pc);
    screens.push_back(pc.Text());
  }
  void Tone(double hz, double seconds) override {
    const TextScreen now = screens.empty() ? TextScreen() : screens.back();
    if (hz == 900) at_error_sound.push_back(now);
    if (hz == 800 && seconds == 0.25) at_beep.push_back(now);
    FakeFrontEnd::Tone(hz, seconds);
  }
  int ErrorSounds() const { return static_cast<int>(at_error_sound.size()); }
  int Beeps() const { return static_cast<int>(at_beep.size()); }
  // Whether some presented screen had `text` at row, col.
  bool Showed(int row, int col, const std::string& text) const {
    for (const TextScreen& s : screens) {
      if (RowText(s, row).compare(static_cast<std::size_t>(col - 1), text.size(), text) == 0) {
        return true;
      }
    }
    return false;
  }

  // Queues keys written as text; {L} {R} {H} {E} {I} {D} {U} Left, Right,
  // Home, End, Ins, Del, Up; {B} Backspace, {T} Tab, {X} Esc; "\n" Enter.
  void Script(const std::string& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const char c = keys[i];
      if (c == '\n') {
        QueueKey(CharKey(kEnter));
      } else if (c == '{' && i + 2 < keys.size() && keys[i + 2] == '}') {
        const char k = keys[i + 1];
        i += 2;
        switch (k) {
          case 'L':
            QueueKey(ExtendedKey(scan::kLeft));
            break;
          case 'R':
            QueueKey(ExtendedKey(scan::kRight));
            break;
          case 'H':
            QueueKey(ExtendedKey(scan::kHome));
            break;
          case 'E':
            QueueKey(ExtendedKey(scan::kEnd));
            break;
          case 'I':
            QueueKey(ExtendedKey(scan::kIns));
            break;
          case 'D':
            QueueKey(ExtendedKey(scan::kDel));
            break;
          case 'U':
            QueueKey(ExtendedKey(scan::kUp));
            break;
          case 'B':
            QueueKey(CharKey(kBackspace));
            break;
          case 'T':
            QueueKey(CharKey(kTab));
            break;
          case 'X':
            QueueKey(CharKey(kEsc));
            break;
          default:
            ADD_FAILURE() << "unknown key {" << k << "}";
        }
      } else {
        QueueKey(CharKey(static_cast<unsigned char>(c)));
      }
    }
  }

  std::vector<TextScreen> screens, at_error_sound, at_beep;
};

class NecInRig {
 public:
  NecInRig() : dir_(MakeDirectory()), pc_(front, Files(dir_.string())), program(pc_) {}
  ~NecInRig() { std::filesystem::remove_all(dir_); }
  NecInRig(const NecInRig&) = delete;
  NecInRig& operator=(const NecInRig&) = delete;

  std::string Path() const { return dir_.string(); }
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }
  std::string Read(const std::string& name) const { return ReadBytes(dir_ / name); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
  }
  // The screen the program was waiting on when the queued input ran out.
  const TextScreen& LastScreen() const { return front.screens.back(); }

  static std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static std::string Fixture(const std::string& relative) {
    return ReadBytes(std::filesystem::path(LOBEMAP_SOURCE_DIR) / "tests/fixtures" / relative);
  }

  RecordingFrontEnd front;

 private:
  static std::filesystem::path MakeDirectory() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("lobemap_necin_" + std::to_string(std::random_device{}()) + "_" + test->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
  }

  std::filesystem::path dir_;
  Pc pc_;

 public:
  Program program;
};

// Whether `row` of the screen holds `text` from column `col`.
inline bool RowHas(const TextScreen& screen, int row, int col, const std::string& text) {
  return RowText(screen, row).compare(static_cast<std::size_t>(col - 1), text.size(), text) == 0;
}

}  // namespace lobemap::testing
