/*
 * Checks that a RunTimeError raised while a command runs is handled at the menu, so Main goes on
 * and returns kInputEnded when the keys are used up. A logic_error or a thrown non-exception
 * instead leaves Main. In those two cases the farewell screen is shown first. The fault is
 * injected through the test front end's tone hook.
 */
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/run_time_error.h"
#include "shell/help_texts.h"
#include "support/e2e_session.h"
#include "support/test_pc.h"

namespace lobemap::testing {
namespace {

struct FaultCase {
  const char* Name;
  std::function<void()> Fault;
  bool EndsProgram;
};

TEST(MainLoopTest, OnlyRunTimeErrorsAreCaughtAtTheMenu) {
  const FaultCase cases[] = {
      {"run-time error", [] { throw RunTimeError(error::kDeviceIoError); }, false},
      {"logic error", [] { throw std::logic_error("broken invariant"); }, true},
      {"not an exception", [] { throw 42; }, true},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TempDirectory dir;
    dir.Write("BAD.OUT", "not a NEC output file\r\n");
    TestPc test_pc({.Directory = dir.Path()});
    // The first tone, the error sound of the loading error, fails.
    test_pc.Front.OnTone = [fault = c.Fault](double) mutable {
      // std::exchange clears the captured fault before calling it, so only the first tone throws
      // and every later tone plays normally.
      if (fault) std::exchange(fault, nullptr)();
    };
    test_pc.Play("key F7\nkey Enter");
    // The farewell's first line is looked for at row 10 of the screens shown at pauses, starting
    // at column 30 after 29 spaces.
    const std::string farewell = std::string(29, ' ') + FarewellLines()[0];
    bool escaped = false;
    try {
      // The test front end ends the program once its lines are used up.
      EXPECT_EQ(Main(test_pc.Machine, Configuration{}), kInputEnded);
    } catch (...) {
      escaped = true;
    }
    // Only the RunTimeError is absorbed at the menu; the other two cases leave Main as exceptions.
    EXPECT_EQ(escaped, c.EndsProgram);
    bool said_goodbye = false;
    for (const TextScreen& screen : test_pc.Front.PauseScreens) {
      said_goodbye = said_goodbye || RowHas(screen, 10, 1, farewell);
    }
    EXPECT_EQ(said_goodbye, c.EndsProgram);
  }
}

}  // namespace
}  // namespace lobemap::testing
