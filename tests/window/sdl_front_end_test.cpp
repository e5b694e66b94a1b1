// The window front end on a private X server: every key the program uses
// arrives with its PC code, the mouse in text cells, and the window shows
// the PC's screen.
#include "platform/sdl/sdl_front_end.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/os/child_process.h"
#include "platform/pc/pc.h"
#include "support/e2e_session.h"
#include "support/virtual_display.h"

namespace lobemap::testing {
namespace {

class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    front_ = SdlFrontEnd::Create(&error);
    if (!front_) GTEST_SKIP() << "no X server could be started: " << error;
    pc_ = std::make_unique<Pc>(*front_, Files("/"));
  }
  void TearDown() override {
    pc_.reset();
    front_.reset();
  }

  void PushKey(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool up = false) {
    SDL_Event e{};
    e.type = up ? SDL_KEYUP : SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.mod = mod;
    SDL_SetModState(static_cast<SDL_Keymod>(mod));
    SDL_PushEvent(&e);
  }
  void PushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    SDL_SetModState(KMOD_NONE);
    SDL_PushEvent(&e);
  }
  // The next key the program reads.
  Key Next() {
    for (int i = 0; i < 200; ++i) {
      const Event e = pc_->NextEvent();
      if (e.What == Event::Kind::kKey) return e.Pressed;
    }
    ADD_FAILURE() << "no key arrived";
    return Key{};
  }

  VirtualDisplay display_;
  std::unique_ptr<SdlFrontEnd> front_;
  std::unique_ptr<Pc> pc_;
};

TEST_F(SdlWindowTest, KeysArriveWithTheirPcCodes) {
  struct Case {
    SDL_Keycode Sym;
    Uint16 Mod;
    int Ch, Scan;
  };
  const Case cases[] = {
      {SDLK_RETURN, KMOD_NONE, 13, 0},   {SDLK_ESCAPE, KMOD_NONE, 27, 0},
      {SDLK_TAB, KMOD_NONE, 9, 0},       {SDLK_TAB, KMOD_LSHIFT, 0, 15},
      {SDLK_BACKSPACE, KMOD_NONE, 8, 0}, {SDLK_UP, KMOD_NONE, 0, 72},
      {SDLK_DOWN, KMOD_NONE, 0, 80},     {SDLK_LEFT, KMOD_NONE, 0, 75},
      {SDLK_RIGHT, KMOD_NONE, 0, 77},    {SDLK_HOME, KMOD_NONE, 0, 71},
      {SDLK_END, KMOD_NONE, 0, 79},      {SDLK_PAGEUP, KMOD_NONE, 0, 73},
      {SDLK_PAGEDOWN, KMOD_NONE, 0, 81}, {SDLK_INSERT, KMOD_NONE, 0, 82},
      {SDLK_DELETE, KMOD_NONE, 0, 83},   {SDLK_F3, KMOD_NONE, 0, 61},
      {SDLK_F7, KMOD_NONE, 0, 65},       {SDLK_F10, KMOD_NONE, 0, 68},
      {SDLK_f, KMOD_LALT, 0, 33},        {SDLK_x, KMOD_LCTRL, 24, 45},
  };
  for (const Case& c : cases) {
    PushKey(c.Sym, c.Mod);
    const Key k = Next();
    EXPECT_EQ(k.Ch, c.Ch) << SDL_GetKeyName(c.Sym);
    EXPECT_EQ(k.Scan, c.Scan) << SDL_GetKeyName(c.Sym);
  }
  PushText("a#");
  EXPECT_EQ(Next().Ch, 'a');
  EXPECT_EQ(Next().Ch, '#');
  // Alt pressed and released on its own.
  PushKey(SDLK_LALT, KMOD_LALT);
  PushKey(SDLK_LALT, KMOD_NONE, true);
  EXPECT_EQ(Next().Scan, scan::kAltAlone);
}

TEST_F(SdlWindowTest, F1AndCtrlCGoToTheTraps) {
  int helps = 0, breaks = 0;
  pc_->SetKeyTraps([&] { ++helps; }, [&] { ++breaks; });
  PushKey(SDLK_F1);
  PushKey(SDLK_c, KMOD_LCTRL);
  PushText("z");
  EXPECT_EQ(Next().Ch, 'z');
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(breaks, 1);
}

TEST_F(SdlWindowTest, TheWheelArrivesInNotchesUpOrDown) {
  struct Case {
    int Y;
    Uint32 Direction;
    int Notches;
  };
  // Natural scrolling reports the fingers' way: the wheel turned the other way.
  for (const Case& c : {Case{2, SDL_MOUSEWHEEL_NORMAL, 2}, Case{-1, SDL_MOUSEWHEEL_NORMAL, -1},
                        Case{1, SDL_MOUSEWHEEL_FLIPPED, -1}}) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = c.Y;
    e.wheel.direction = c.Direction;
    SDL_PushEvent(&e);
    Event wheel;
    for (int i = 0; i < 200 && wheel.What != Event::Kind::kWheel; ++i) wheel = pc_->NextEvent();
    EXPECT_EQ(wheel.What, Event::Kind::kWheel) << c.Y;
    EXPECT_EQ(wheel.Notches, c.Notches) << c.Y;
  }
}

TEST_F(SdlWindowTest, ClosingTheWindowIsCtrlC) {
  int breaks = 0;
  pc_->SetKeyTraps([] {}, [&] { ++breaks; });
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  for (int i = 0; i < 10 && breaks == 0; ++i) pc_->NextEvent();
  EXPECT_EQ(breaks, 1);
}

// An idle window sleeps until something it waits for happens: input, or
// the end of the engine's run; it does not wake to look.
TEST_F(SdlWindowTest, AWaitEndsOnlyForInputOrTheEndOfTheWork) {
  using Clock = std::chrono::steady_clock;
  // The window system's own events of the start (the window shown, the
  // pointer entering) come before a key pushed now.
  PushText("s");
  while (Next().Ch != 's') {
  }
  const auto start = Clock::now();
  std::thread key([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    PushText("k");
  });
  int ticks = 0;
  for (Event e = pc_->NextEvent(); e.What != Event::Kind::kKey; e = pc_->NextEvent()) {
    ticks += e.What == Event::Kind::kTick;
  }
  key.join();
  EXPECT_EQ(ticks, 0) << "woke without input";
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(500));

  // A wait of 30 seconds during outside work ends when the work does.
  StartStatus status = StartStatus::kFailed;
  auto engine = ChildProcess::Start({"sleep", "0.2"}, "/", &status);
  ASSERT_TRUE(engine) << "sleep did not start";
  const auto run_start = Clock::now();
  while (!engine->Ended() && Clock::now() - run_start < std::chrono::seconds(10)) {
    pc_->NextEventDuring(*engine, 30);
  }
  EXPECT_LT(Clock::now() - run_start, std::chrono::seconds(10)) << "the end did not wake it";
}

// Opening the window, and looking for a sound device at the first tone
// (which a machine may not have), write nothing on standard error.
TEST(SdlWindowStart, SaysNothingOnStandardError) {
  VirtualDisplay display;
  TempDirectory dir;
  const int log = open(dir.File("stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  ASSERT_GE(log, 0);
  const int saved = dup(STDERR_FILENO);
  dup2(log, STDERR_FILENO);
  std::string error;
  std::unique_ptr<SdlFrontEnd> front = SdlFrontEnd::Create(&error);
  if (front) front->Tone(800, 0.01);
  front.reset();
  dup2(saved, STDERR_FILENO);
  close(saved);
  close(log);
  if (!error.empty()) GTEST_SKIP() << "no X server could be started: " << error;
  EXPECT_EQ(dir.Read("stderr"), "");
}

}  // namespace
}  // namespace lobemap::testing
