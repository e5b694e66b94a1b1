// The middle of the status line at each wait for the user: the hint names the
// key that leaves the window on screen, and nothing of "<WORKING>" or of the
// run time of the NEC engine stays beside it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/e2e_session.h"
#include "support/fake_engine.h"

namespace lobemap::testing {
namespace {

// Columns 20 to 46 of row 25 with `hint` in columns 37 to 45.
std::string Middle(const std::string& hint) { return std::string(17, ' ') + hint + " "; }

TEST(KeyHintsTest, EachWaitShowsItsOwnHintAndNothingStale) {
  struct Case {
    std::string Name;
    std::vector<std::string> Fixtures;
    std::string EngineBody;  // a fake NEC engine, when the case runs one
    std::string Script;      // ends at the wait to look at
    std::string Hint;
  };
  const std::string sweep = PrintsFixture("real/DIPSWEEP.OUT");
  for (const Case& c : {
           Case{"menu", {}, "", "", "Hit <ALT>"},
           Case{
               "overlay question", {}, "", "key F3\nkey Enter\nkey Down\nkey Enter\n", "Use <TAB>"},
           Case{"comment window", {"designs/YAGI3.INP"}, "", "key F8\nkey Enter\n", "Hit <ESC>"},
           Case{"another comment",
                {"designs/YAGI3.INP"},
                "",
                "key F8\nkey Enter\ntype x\nkey Enter\n",
                "Use <TAB>"},
           Case{"save name prompt",
                {"nec2/Y3REAL.OUT"},
                "",
                "key F7\nkey Enter\nkey Esc\nkey F5\n",
                "Hit <ESC>"},
           Case{"overwrite before a run",
                {"nec2/Y3REAL.NEC", "nec2/Y3REAL.OUT"},
                sweep,
                "key F9\nkey Enter\n",
                "Use <TAB>"},
           Case{"frequency list after a run",
                {"real/DIPSWEEP.NEC"},
                sweep,
                "key F9\nkey Enter\nwait 10\n",
                "Use <TAB>"},
           Case{"failed run",
                {"nec2/Y3REAL.NEC"},
                "exit 3\n",
                "key F9\nkey Enter\nwait 10\n",
                "Hit <ESC>"},
       }) {
    TempDirectory dir, engines;
    for (const std::string& f : c.Fixtures) dir.CopyFixture(f);
    if (c.Name == "overlay question") {
      // Two plot data files, written by the program itself.
      dir.CopyFixture("nec2/Y3REAL.OUT");
      RunSession("key F7\nkey Enter\nkey Esc\nkey F5\nkey Enter\n", dir);
      dir.Write("B.PLD", dir.Read("Y3REAL.PLD"));
    }
    SessionOptions options;
    if (!c.EngineBody.empty()) options.NecEngine = WriteFakeEngine(engines, "e", c.EngineBody);
    RunSession(c.Script + "screen text at.txt\n", dir, options);
    const auto screen = ReadTextDump(dir, "at.txt");
    ASSERT_EQ(screen.size(), 25u) << c.Name;
    EXPECT_EQ(screen[24].substr(19, 27), Middle(c.Hint)) << c.Name << ": " << screen[24];
  }
}

}  // namespace
}  // namespace lobemap::testing
