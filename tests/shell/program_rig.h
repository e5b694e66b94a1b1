#pragma once
// The program on the test PC in a fresh directory of its own, for the
// commands that talk to the user.
#include <string>
#include <string_view>

#include "shell/program.h"
#include "support/e2e_session.h"
#include "support/test_pc.h"

namespace lobemap::testing {

class ProgramRig {
 public:
  ProgramRig() : test_pc_({.Directory = dir_.Path()}), State(test_pc_.Machine) {}

  void Play(std::string_view lines) { test_pc_.Play(lines); }
  bool Pending() const { return test_pc_.Pending(); }

  std::string Path() const { return dir_.Path(); }
  bool Exists(const std::string& name) const { return dir_.Exists(name); }
  std::string Read(const std::string& name) const { return dir_.Read(name); }
  void Write(const std::string& name, const std::string& bytes) const { dir_.Write(name, bytes); }
  // The screen the program was waiting on when the lines played ran out.
  const TextScreen& LastScreen() const { return Front.LastScreen(); }

 private:
  TempDirectory dir_;
  TestPc test_pc_;

 public:
  TestFrontEnd& Front = test_pc_.Front;
  Program State;
};

}  // namespace lobemap::testing
