// The emulated PC: key traps taken off the input path, mouse presses that are
// never missed, screens kept across a help window, adapter selection.
#include "platform/pc.h"

#include <gtest/gtest.h>

#include "support/fake_front_end.h"

namespace lobemap::testing {
namespace {

TEST(Pc, F1AndCtrlCNeverReachTheProgramAndRunTheirHandlersAtThePoll) {
  FakeFrontEnd fe;
  Pc pc(fe, Files("/"));
  int helps = 0, breaks = 0;
  pc.SetKeyTraps([&] { ++helps; }, [&] { ++breaks; });
  fe.QueueKey(CharKey('a'));
  fe.QueueKey(ExtendedKey(scan::kF1));
  fe.QueueKey(CharKey('b'));
  fe.QueueKey(CtrlLetterKey('C'));
  fe.QueueKey(CharKey('c'));
  std::string read;
  for (int i = 0; i < 3; ++i) read += static_cast<char>(pc.WaitKey().ch);
  EXPECT_EQ(read, "abc");
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(breaks, 1);
}

TEST(Pc, HelpTrapIsNotReenteredWhileItsHandlerRuns) {
  FakeFrontEnd fe;
  Pc pc(fe, Files("/"));
  int helps = 0;
  pc.SetKeyTraps(
      [&] {
        if (++helps > 1) return;
        fe.QueueKey(ExtendedKey(scan::kF1));
        fe.QueueKey(CharKey('x'));
        fe.QueueKey(CharKey('y'));
        EXPECT_EQ(pc.WaitKey().ch, 'x');
        EXPECT_EQ(helps, 1) << "not re-entered";
      },
      [] {});
  fe.QueueKey(ExtendedKey(scan::kF1));
  EXPECT_EQ(pc.WaitKey().ch, 'y');
  EXPECT_EQ(helps, 2) << "the F1 pressed inside the help runs after it";
}

TEST(Pc, AClickIsSeenOnceEvenWhenReleasedBeforeThePoll) {
  FakeFrontEnd fe;
  Pc pc(fe, Files("/"));
  fe.QueueClick(5, 10);
  for (int i = 0; i < 3; ++i) pc.Idle();  // move, press, release all delivered
  const MouseState first = pc.PollMouse();
  EXPECT_TRUE(first.left);
  EXPECT_EQ(first.row, 5);
  EXPECT_EQ(first.col, 10);
  EXPECT_FALSE(pc.PollMouse().left);
}

TEST(Pc, MouseStaysWithinItsLimits) {
  FakeFrontEnd fe;
  Pc pc(fe, Files("/"));
  pc.LimitMouse(1, 1, 24, 80);
  fe.QueueClick(25, 80);
  for (int i = 0; i < 3; ++i) pc.Idle();
  EXPECT_EQ(pc.PollMouse().row, 24);
}

TEST(Pc, KeptScreensComeBackAfterATextWindow) {
  FakeFrontEnd fe;
  Pc pc(fe, Files("/"));
  pc.SetScreenMode(12);
  pc.Graphics().SetPixel(10, 10, 14);
  pc.SetScreenMode(0, true);
  pc.Text().Put(1, 1, 'H', 7, 0);
  pc.SetScreenMode(12, true);
  EXPECT_EQ(pc.Graphics().GetPixel(10, 10), 14);
  pc.SetScreenMode(12);
  EXPECT_EQ(pc.Graphics().GetPixel(10, 10), 0) << "a mode switch clears the canvas";
  pc.SetScreenMode(0);
  EXPECT_EQ(pc.Text().At(1, 1).ch, ' ');
  EXPECT_THROW(pc.SetScreenMode(7), std::invalid_argument);
}

TEST(Pc, DateAndTimeFollowTheFixedTime) {
  FakeFrontEnd fe;
  Pc pc(fe, Files("/"), kVga, 1700000000);
  const DateTime t = pc.Now();
  EXPECT_EQ(t.year, 2023);
  EXPECT_EQ(t.month, 11);
  EXPECT_EQ(t.day, 14);
  EXPECT_EQ(t.hour, 22);
  EXPECT_EQ(t.minute, 13);
  EXPECT_EQ(t.second, 20);
}

}  // namespace
}  // namespace lobemap::testing
