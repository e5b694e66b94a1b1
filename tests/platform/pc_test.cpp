// The emulated PC: key traps taken off the input path, input handed out one
// event at a time, screens kept across a help window, adapter selection.
#include "platform/pc/pc.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/date_time.h"
#include "platform/pc/screen_image.h"
#include "support/e2e_session.h"
#include "support/screen_checks.h"
#include "support/test_pc.h"

namespace lobemap::testing {
namespace {

// The next key the PC hands out, skipping other events.
int NextKeyChar(Pc& pc) {
  // Events other than keys are skipped. This loops until a key comes, so the script must hold one.
  for (;;) {
    const Event e = pc.NextEvent();
    if (e.What == Event::Kind::kKey) return e.Pressed.Ch;
  }
}

// Every event but ticks until the lines played are used up.
std::vector<Event> EventsUntilIdle(TestPc& t) {
  std::vector<Event> events;
  // Ticks are dropped. The first tick seen after every played line has been used ends the
  // collection.
  for (;;) {
    const Event e = t.Machine.NextEvent();
    if (e.What != Event::Kind::kTick) {
      events.push_back(e);
    } else if (!t.Pending()) {
      return events;
    }
  }
}

// F1 and Ctrl+C are taken out of the input: the three keys read are a, b and c, and each handler
// ran once.
TEST(Pc, F1AndCtrlCNeverReachTheProgramAndRunTheirHandlersAtThePoll) {
  TestPc t;
  Pc& pc = t.Machine;
  int helps = 0, breaks = 0;
  pc.SetKeyTraps([&] { ++helps; }, [&] { ++breaks; });
  t.Play("key a\nkey F1\nkey b\nkey Ctrl+C\nkey c");
  std::string read;
  for (int i = 0; i < 3; ++i) read += static_cast<char>(NextKeyChar(pc));
  EXPECT_EQ(read, "abc");
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(breaks, 1);
}

// The help handler plays more input and reads from inside itself. The F1 it finds there does not
// re-enter the handler; the handler runs again after the first call returns, so helps reaches 2
// and the next key read is y.
TEST(Pc, HelpTrapIsNotReenteredWhileItsHandlerRuns) {
  TestPc t;
  Pc& pc = t.Machine;
  int helps = 0;
  pc.SetKeyTraps(
      [&] {
        // The second run, caused by the nested F1, returns at once.
        if (++helps > 1) return;
        t.Play("key F1\nkey x\nkey y");
        EXPECT_EQ(NextKeyChar(pc), 'x');
        EXPECT_EQ(helps, 1) << "not re-entered";
      },
      [] {});
  t.Play("key F1");
  EXPECT_EQ(NextKeyChar(pc), 'y');
  EXPECT_EQ(helps, 2) << "the F1 pressed inside the help runs after it";
}

TEST(Pc, MouseEventsComeInOrderWithTheirCellAndARunOfMovesIsOneMove) {
  TestPc t;
  Pc& pc = t.Machine;
  t.Play("key a\nclick 5 10 right");
  // Pixel moves to x 8, 16, 16 and 24 are merged into one move at the last position: with 8-pixel
  // cells, column 24 / 8 + 1 = 4.
  for (const int x : {8, 16, 16, 24})
    pc.Deliver(InputEvent{InputEvent::Kind::kMouseMove, {}, x, 0, false});
  const std::vector<Event> events = EventsUntilIdle(t);
  ASSERT_EQ(events.size(), 5u);
  // Events delivered directly come before the script input already queued.
  EXPECT_EQ(events[0].What, Event::Kind::kMouseMove) << "delivered before the queued input";
  EXPECT_EQ(events[0].Col, 4) << "the last of the moves";
  EXPECT_EQ(events[1].What, Event::Kind::kKey);
  // A click arrives as a move to its cell, a press and a release, which with the key and the first
  // move make five events.
  EXPECT_EQ(events[2].What, Event::Kind::kMouseMove);
  EXPECT_EQ(events[3].What, Event::Kind::kMousePress);
  EXPECT_EQ(events[4].What, Event::Kind::kMouseRelease);
  EXPECT_TRUE(events[3].Right);
  EXPECT_EQ(events[3].Row, 5);
  EXPECT_EQ(events[3].Col, 10);
  EXPECT_FALSE(pc.Mouse().Right) << "the button is up again";
}

TEST(Pc, MouseStaysWithinItsLimitsAndGraphicsModesCountPixels) {
  TestPc t;
  Pc& pc = t.Machine;
  // The mouse is limited to rows 1 to 24 and columns 1 to 80, so a click on row 25 is reported on
  // row 24.
  pc.LimitMouse(1, 1, 24, 80);
  t.Play("click 25 80");
  EXPECT_EQ(EventsUntilIdle(t).back().Row, 24);
  // In mode 12 events carry pixel X and Y, and rows are 8 pixels tall: 479 / 8 + 1 = 60.
  pc.SetScreenMode(12);
  pc.Deliver(InputEvent{InputEvent::Kind::kMouseDown, {}, 100, 479, false});
  const Event press = pc.NextEvent();
  EXPECT_EQ(press.What, Event::Kind::kMousePress);
  EXPECT_EQ(press.X, 100);
  EXPECT_EQ(press.Y, 479);
  EXPECT_EQ(press.Row, 60);
  EXPECT_TRUE(pc.Mouse().Left);
}

TEST(Pc, TheWheelTurnsWhereThePointerIs) {
  TestPc t;
  Pc& pc = t.Machine;
  // In text mode, cells are 8 by 16 pixels: x 72 gives column 72 / 8 + 1 = 10, and y 64 gives row
  // 64 / 16 + 1 = 5.
  pc.Deliver(InputEvent{InputEvent::Kind::kMouseMove, {}, 8 * 9, 16 * 4, false});
  for (const int notches : {2, 0, -1}) {
    InputEvent wheel;
    wheel.What = InputEvent::Kind::kWheel;
    wheel.Notches = notches;
    pc.Deliver(wheel);
  }
  const std::vector<Event> events = EventsUntilIdle(t);
  // The events are the move, the 2-notch turn and the -1-notch turn; the 0-notch turn was dropped.
  ASSERT_EQ(events.size(), 3u) << "a turn of no notches is no event";
  EXPECT_EQ(events[1].What, Event::Kind::kWheel);
  EXPECT_EQ(events[1].Notches, 2);
  EXPECT_EQ(events[1].Row, 5);
  EXPECT_EQ(events[1].Col, 10);
  EXPECT_EQ(events[2].Notches, -1);
}

TEST(Pc, WithoutAMouseOnlyKeysArrive) {
  // Without a mouse the scripted click is dropped and only the key comes through.
  TestPc t({.HasMouse = false});
  t.Play("click 3 3\nkey k");
  const std::vector<Event> events = EventsUntilIdle(t);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].Pressed.Ch, 'k');
}

// A mode switch with true keeps the screen it leaves and restores the one it returns to; a plain
// switch clears both canvas and text. Mode 7 is refused.
TEST(Pc, KeptScreensComeBackAfterATextWindow) {
  TestPc t;
  Pc& pc = t.Machine;
  pc.SetScreenMode(12);
  pc.Graphics().SetPixel(10, 10, 14);
  pc.SetScreenMode(0, true);
  pc.Text().Put(1, 1, 'H', 7, 0);
  pc.SetScreenMode(12, true);
  EXPECT_EQ(pc.Graphics().GetPixel(10, 10), 14);
  pc.SetScreenMode(12);
  EXPECT_EQ(pc.Graphics().GetPixel(10, 10), 0) << "a mode switch clears the canvas";
  pc.SetScreenMode(0);
  EXPECT_EQ(pc.Text().At(1, 1).Ch, ' ');
  EXPECT_THROW(pc.SetScreenMode(7), std::invalid_argument);
}

TEST(Pc, DateAndTimeFollowTheFixedTime) {
  // The expected fields are the UTC calendar time of 1700000000 seconds.
  TestPc test_pc({.FixedTime = 1700000000});
  const DateTime t = CalendarDateTime(test_pc.Machine.LocalSeconds());
  EXPECT_EQ(t.Year, 2023);
  EXPECT_EQ(t.Month, 11);
  EXPECT_EQ(t.Day, 14);
  EXPECT_EQ(t.Hour, 22);
  EXPECT_EQ(t.Minute, 13);
  EXPECT_EQ(t.Second, 20);
}

// A refused script line becomes a test failure carrying the parser's message, and NextEvent then
// throws ProgramExit.
TEST(TestPc, ARefusedScriptLineFailsTheTestInsteadOfEndingTheInput) {
  TestPc t;
  t.Play("key a\nkey Hyper");
  EXPECT_EQ(NextKeyChar(t.Machine), 'a');
  EXPECT_NONFATAL_FAILURE(EXPECT_THROW(t.Machine.NextEvent(), ProgramExit),
                          "script line 2: unknown key name \"Hyper\"");
}

// Names 1 to 3 are taken by a file, a directory and a dangling symbolic link, so the first copy
// gets name 4. The link is not followed, and its target is never created.
TEST(HardCopy, WritesTheScreenInItsViewedShapeUnderANameNotTaken) {
  TempDirectory dir;
  dir.Write("LOBE0001.PNG", "mine");
  std::filesystem::create_directory(dir.File("LOBE0002.PNG"));
  std::filesystem::create_symlink("victim", dir.File("LOBE0003.PNG"));
  TestPc t({.Directory = dir.Path()});
  Pc& pc = t.Machine;
  pc.SetScreenMode(9);
  pc.Graphics().Circle(320, 175, 100, 3);
  const Pc::HardCopyResult first = pc.HardCopy();
  ASSERT_EQ(first.Status, FileStatus::kOk);
  EXPECT_EQ(first.Name, "LOBE0004.PNG");
  EXPECT_EQ(dir.Read("LOBE0001.PNG"), "mine");
  EXPECT_FALSE(dir.Exists("victim")) << "a link taking a name is left alone";
  const Image copy = ReadPngFile(dir.File("LOBE0004.PNG"));
  // The 350-line mode 9 screen is saved stretched to its viewed shape; CanvasOf reads it back at
  // 350 lines to compare pixels.
  EXPECT_EQ(CanvasOf(copy, 350).Rgb, RenderGraphics(pc.Graphics()).Rgb);
  // Each copy takes the next free number.
  EXPECT_EQ(pc.HardCopy().Name, "LOBE0005.PNG");
  EXPECT_TRUE(dir.Exists("LOBE0005.PNG"));
}

TEST(HardCopy, FailuresAreReportedAndLeaveNoFile) {
  TempDirectory dir;
  TestPc t({.Directory = dir.Path()});
  Pc& pc = t.Machine;
  pc.SetScreenMode(12);
  // A simulated full disk is reported as kNoSpace and leaves no file.
  pc.Disk().SimulateWriteFailure(FileStatus::kNoSpace);
  EXPECT_EQ(pc.HardCopy().Status, FileStatus::kNoSpace);
  EXPECT_FALSE(dir.Exists("LOBE0001.PNG"));
  pc.Disk().SimulateWriteFailure(std::nullopt);
  // With all 9999 names taken, HardCopy reports kExists and leaves the last file as it was.
  for (int n = 1; n <= 9999; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "LOBE%04d.PNG", n);
    dir.Write(name, "");
  }
  EXPECT_EQ(pc.HardCopy().Status, FileStatus::kExists) << "every name is taken";
  EXPECT_EQ(dir.Read("LOBE9999.PNG"), "");
}

}  // namespace
}  // namespace lobemap::testing
