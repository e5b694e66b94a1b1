// The emulated PC: key traps taken off the input path, input handed out one
// event at a time, screens kept across a help window, adapter selection.
#include "platform/pc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/date_time.h"
#include "platform/screen_image.h"
#include "support/e2e_session.h"
#include "support/fake_front_end.h"
#include "support/screen_checks.h"

namespace lobemap::testing {
namespace {

// The next key the PC hands out, skipping other events.
int NextKeyChar(Pc& pc) {
  for (;;) {
    const Event e = pc.NextEvent();
    if (e.kind == Event::Kind::Key) return e.key.ch;
  }
}

// Every event but ticks until the queued input is used up.
std::vector<Event> EventsUntilIdle(Pc& pc, const FakeFrontEnd& fe) {
  std::vector<Event> events;
  for (;;) {
    const Event e = pc.NextEvent();
    if (e.kind != Event::Kind::Tick) {
      events.push_back(e);
    } else if (!fe.Pending()) {
      return events;
    }
  }
}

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
  for (int i = 0; i < 3; ++i) read += static_cast<char>(NextKeyChar(pc));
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
        EXPECT_EQ(NextKeyChar(pc), 'x');
        EXPECT_EQ(helps, 1) << "not re-entered";
      },
      [] {});
  fe.QueueKey(ExtendedKey(scan::kF1));
  EXPECT_EQ(NextKeyChar(pc), 'y');
  EXPECT_EQ(helps, 2) << "the F1 pressed inside the help runs after it";
}

TEST(Pc, MouseEventsComeInOrderWithTheirCellAndARunOfMovesIsOneMove) {
  FakeFrontEnd fe;
  Pc pc(fe, Files("/"));
  fe.QueueKey(CharKey('a'));
  fe.QueueClick(5, 10, true);
  for (const int x : {8, 16, 16, 24})
    pc.Deliver(InputEvent{InputEvent::Kind::MouseMove, {}, x, 0, false});
  const std::vector<Event> events = EventsUntilIdle(pc, fe);
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].kind, Event::Kind::MouseMove) << "delivered before the queued input";
  EXPECT_EQ(events[0].col, 4) << "the last of the moves";
  EXPECT_EQ(events[1].kind, Event::Kind::Key);
  EXPECT_EQ(events[2].kind, Event::Kind::MouseMove);
  EXPECT_EQ(events[3].kind, Event::Kind::MousePress);
  EXPECT_EQ(events[4].kind, Event::Kind::MouseRelease);
  EXPECT_TRUE(events[3].right);
  EXPECT_EQ(events[3].row, 5);
  EXPECT_EQ(events[3].col, 10);
  EXPECT_FALSE(pc.Mouse().right) << "the button is up again";
}

TEST(Pc, MouseStaysWithinItsLimitsAndGraphicsModesCountPixels) {
  FakeFrontEnd fe;
  Pc pc(fe, Files("/"));
  pc.LimitMouse(1, 1, 24, 80);
  fe.QueueClick(25, 80);
  EXPECT_EQ(EventsUntilIdle(pc, fe).back().row, 24);
  pc.SetScreenMode(12);
  pc.Deliver(InputEvent{InputEvent::Kind::MouseDown, {}, 100, 479, false});
  const Event press = pc.NextEvent();
  EXPECT_EQ(press.kind, Event::Kind::MousePress);
  EXPECT_EQ(press.x, 100);
  EXPECT_EQ(press.y, 479);
  EXPECT_EQ(press.row, 60);
  EXPECT_TRUE(pc.Mouse().left);
}

TEST(Pc, TheWheelTurnsWhereThePointerIs) {
  FakeFrontEnd fe;
  Pc pc(fe, Files("/"));
  pc.Deliver(InputEvent{InputEvent::Kind::MouseMove, {}, 8 * 9, 16 * 4, false});
  for (const int notches : {2, 0, -1}) {
    InputEvent wheel;
    wheel.kind = InputEvent::Kind::Wheel;
    wheel.notches = notches;
    pc.Deliver(wheel);
  }
  const std::vector<Event> events = EventsUntilIdle(pc, fe);
  ASSERT_EQ(events.size(), 3u) << "a turn of no notches is no event";
  EXPECT_EQ(events[1].kind, Event::Kind::Wheel);
  EXPECT_EQ(events[1].notches, 2);
  EXPECT_EQ(events[1].row, 5);
  EXPECT_EQ(events[1].col, 10);
  EXPECT_EQ(events[2].notches, -1);
}

TEST(Pc, WithoutAMouseOnlyKeysArrive) {
  class NoMouse : public FakeFrontEnd {
   public:
    bool HasMouse() const override { return false; }
  } fe;
  Pc pc(fe, Files("/"));
  fe.QueueClick(3, 3);
  fe.QueueKey(CharKey('k'));
  const std::vector<Event> events = EventsUntilIdle(pc, fe);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key.ch, 'k');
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
  Pc pc(fe, Files("/"), AdapterType::kVga, 1700000000);
  const DateTime t = CalendarDateTime(pc.LocalSeconds());
  EXPECT_EQ(t.year, 2023);
  EXPECT_EQ(t.month, 11);
  EXPECT_EQ(t.day, 14);
  EXPECT_EQ(t.hour, 22);
  EXPECT_EQ(t.minute, 13);
  EXPECT_EQ(t.second, 20);
}

TEST(HardCopy, WritesTheScreenInItsViewedShapeUnderANameNotTaken) {
  TempDirectory dir;
  dir.Write("LOBE0001.PNG", "mine");
  std::filesystem::create_directory(dir.File("LOBE0002.PNG"));
  std::filesystem::create_symlink("victim", dir.File("LOBE0003.PNG"));
  FakeFrontEnd fe;
  Pc pc(fe, Files(dir.Path()));
  pc.SetScreenMode(9);
  pc.Graphics().Circle(320, 175, 100, 3);
  ASSERT_EQ(pc.HardCopy(), FileStatus::Ok);
  EXPECT_EQ(dir.Read("LOBE0001.PNG"), "mine");
  EXPECT_FALSE(dir.Exists("victim")) << "a link taking a name is left alone";
  const Image copy = ReadPngFile(dir.File("LOBE0004.PNG"));
  EXPECT_EQ(CanvasOf(copy, 350).rgb, RenderGraphics(pc.Graphics()).rgb);
  ASSERT_EQ(pc.HardCopy(), FileStatus::Ok);
  EXPECT_TRUE(dir.Exists("LOBE0005.PNG"));
}

TEST(HardCopy, FailuresAreReportedAndLeaveNoFile) {
  TempDirectory dir;
  FakeFrontEnd fe;
  Pc pc(fe, Files(dir.Path()));
  pc.SetScreenMode(12);
  pc.Disk().SimulateWriteFailure(FileStatus::NoSpace);
  EXPECT_EQ(pc.HardCopy(), FileStatus::NoSpace);
  EXPECT_FALSE(dir.Exists("LOBE0001.PNG"));
  pc.Disk().SimulateWriteFailure(std::nullopt);
  for (int n = 1; n <= 9999; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "LOBE%04d.PNG", n);
    dir.Write(name, "");
  }
  EXPECT_EQ(pc.HardCopy(), FileStatus::Exists) << "every name is taken";
  EXPECT_EQ(dir.Read("LOBE9999.PNG"), "");
}

}  // namespace
}  // namespace lobemap::testing
