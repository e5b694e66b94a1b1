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
#include "support/fake_front_end.h"

namespace lobemap::testing {
namespace {

// Throws from the first tone (the error sound of a loading error) and keeps
// row 10 of every screen the program paused on.
class FaultyFrontEnd : public FakeFrontEnd {
 public:
  explicit FaultyFrontEnd(std::function<void()> fault) : fault_(std::move(fault)) {}
  void Tone(double, double) override {
    if (fault_) std::exchange(fault_, nullptr)();
  }
  void Pause(Pc& pc, double seconds) override {
    paused_rows.push_back(RowText(pc.Text(), 10));
    FakeFrontEnd::Pause(pc, seconds);
  }
  std::vector<std::string> paused_rows;

 private:
  std::function<void()> fault_;
};

struct FaultCase {
  const char* name;
  std::function<void()> fault;
  bool ends_program;
};

TEST(MainLoopTest, OnlyRunTimeErrorsAreCaughtAtTheMenu) {
  const FaultCase cases[] = {
      {"run-time error", [] { throw RunTimeError(error::kDeviceIoError); }, false},
      {"logic error", [] { throw std::logic_error("broken invariant"); }, true},
      {"not an exception", [] { throw 42; }, true},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    TempDirectory dir;
    dir.Write("BAD.OUT", "not a NEC output file\r\n");
    FaultyFrontEnd front_end(c.fault);
    front_end.QueueKey(ExtendedKey(scan::kF7));
    front_end.QueueKey(CharKey(kEnter));
    Pc pc(front_end, Files(dir.Path()));
    const std::string farewell = std::string(29, ' ') + FarewellLines()[0];
    bool escaped = false;
    try {
      // The fake front end ends the program once its keys are used up.
      EXPECT_EQ(Main(pc, Configuration{}), 99);
    } catch (...) {
      escaped = true;
    }
    EXPECT_EQ(escaped, c.ends_program);
    bool said_goodbye = false;
    for (const std::string& row : front_end.paused_rows) {
      said_goodbye = said_goodbye || row.compare(0, farewell.size(), farewell) == 0;
    }
    EXPECT_EQ(said_goodbye, c.ends_program);
  }
}

}  // namespace
}  // namespace lobemap::testing
