#include "platform/sdl/sdl_front_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include "platform/pc/keys.h"
#include "platform/pc/pc.h"
#include "platform/sdl/quiet_standard_error.h"

namespace lobemap {

namespace {

constexpr int kAudioRate = 44100;
constexpr std::int16_t kToneLevel = 4000;

// Waits for outside work on a thread of its own and posts an event of
// `event_type` when the work ends; stops waiting when it goes.
class WorkWatcher {
 public:
  WorkWatcher(OutsideWork& work, double timeout, Uint32 event_type) {
    if (::pipe2(stop_, O_CLOEXEC) != 0) stop_[0] = stop_[1] = -1;
    thread_ = std::thread([&work, timeout, event_type, stop = stop_[0]] {
      if (work.WaitDone(timeout, stop)) {
        SDL_Event done{};
        done.type = event_type;
        SDL_PushEvent(&done);
      }
    });
  }
  ~WorkWatcher() {
    if (stop_[1] >= 0) static_cast<void>(::write(stop_[1], "", 1));
    thread_.join();
    for (const int fd : stop_) {
      if (fd >= 0) ::close(fd);
    }
  }
  WorkWatcher(const WorkWatcher&) = delete;
  WorkWatcher& operator=(const WorkWatcher&) = delete;

 private:
  int stop_[2] = {-1, -1};
  std::thread thread_;
};

int ShiftBits(Uint16 mod) {
  int bits = 0;
  if (mod & KMOD_RSHIFT) bits |= kShiftRight;
  if (mod & KMOD_LSHIFT) bits |= kShiftLeft;
  if (mod & KMOD_CTRL) bits |= kShiftCtrl;
  if (mod & KMOD_ALT) bits |= kShiftAlt;
  return bits;
}

// PC scan code of the navigation keys, from the key itself or from the keypad
// with Num Lock off; 0 for other keys.
int NavigationScan(const SDL_Keysym& key) {
  switch (key.sym) {
    case SDLK_UP:
      return scan::kUp;
    case SDLK_DOWN:
      return scan::kDown;
    case SDLK_LEFT:
      return scan::kLeft;
    case SDLK_RIGHT:
      return scan::kRight;
    case SDLK_HOME:
      return scan::kHome;
    case SDLK_END:
      return scan::kEnd;
    case SDLK_PAGEUP:
      return scan::kPgUp;
    case SDLK_PAGEDOWN:
      return scan::kPgDn;
    case SDLK_INSERT:
      return scan::kIns;
    case SDLK_DELETE:
      return scan::kDel;
    default:
      break;
  }
  if (key.mod & KMOD_NUM) return 0;
  switch (key.scancode) {
    case SDL_SCANCODE_KP_8:
      return scan::kUp;
    case SDL_SCANCODE_KP_2:
      return scan::kDown;
    case SDL_SCANCODE_KP_4:
      return scan::kLeft;
    case SDL_SCANCODE_KP_6:
      return scan::kRight;
    case SDL_SCANCODE_KP_7:
      return scan::kHome;
    case SDL_SCANCODE_KP_1:
      return scan::kEnd;
    case SDL_SCANCODE_KP_9:
      return scan::kPgUp;
    case SDL_SCANCODE_KP_3:
      return scan::kPgDn;
    case SDL_SCANCODE_KP_0:
      return scan::kIns;
    case SDL_SCANCODE_KP_PERIOD:
      return scan::kDel;
    default:
      return 0;
  }
}

// The number of a function key F1..F10; 0 for other keys.
int FunctionKeyNumber(SDL_Keycode sym) {
  return sym >= SDLK_F1 && sym <= SDLK_F10 ? static_cast<int>(sym - SDLK_F1) + 1 : 0;
}

bool IsAltKey(SDL_Keycode sym) { return sym == SDLK_LALT || sym == SDLK_RALT; }

}  // namespace

std::unique_ptr<SdlFrontEnd> SdlFrontEnd::Create(std::string* error) {
  std::unique_ptr<SdlFrontEnd> front(new SdlFrontEnd());
  std::string reason;
  if (!front->Open(&reason)) {
    if (error != nullptr) *error = reason;
    return nullptr;
  }
  return front;
}

bool SdlFrontEnd::Open(std::string* error) {
  // SDL would fall back to drawing off screen, which nobody sees; only a
  // driver asked for by name may be one of those.
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  const bool driver_chosen = chosen != nullptr && *chosen != '\0';
#if defined(__unix__) && !defined(__APPLE__)
  if (!driver_chosen && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr) {
    *error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
#ifdef SDL_HINT_VIDEODRIVER
  // Only the window system that is there (the other's probe fails noisily).
  if (!driver_chosen && std::getenv("WAYLAND_DISPLAY") == nullptr)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  if (!driver_chosen && std::getenv("DISPLAY") == nullptr)
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland");
#endif
#endif
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = SDL_GetError();
    return false;
  }
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!driver_chosen && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
    *error = "no display to show the window on";
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

  // 4:3, as large as fits comfortably on the desktop.
  int width = 960, height = 720;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    while (width > 640 && (width > usable.w * 9 / 10 || height > usable.h * 9 / 10)) {
      width -= 64;
      height -= 48;
    }
  }
  window_ = SDL_CreateWindow("LOBEMAP", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    *error = SDL_GetError();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, 320, 240);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) {
    *error = std::string("no renderer: ") + SDL_GetError();
    return false;
  }
  SDL_StartTextInput();
  work_done_event_ = SDL_RegisterEvents(1);
  return true;
}

void SdlFrontEnd::OpenAudio() {
  audio_tried_ = true;
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // silent, not an error
  SDL_AudioSpec want{};
  want.freq = kAudioRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  SDL_AudioSpec have{};
  audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audio_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  audio_rate_ = have.freq;
  SDL_PauseAudioDevice(audio_, 0);
}

SdlFrontEnd::~SdlFrontEnd() {
  if (audio_ != 0) SDL_CloseAudioDevice(audio_);
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

SDL_Rect SdlFrontEnd::ShownArea() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  // Largest 4:3 rectangle, centred; the rest is black.
  SDL_Rect r;
  if (static_cast<long long>(w) * 3 > static_cast<long long>(h) * 4) {
    r.h = h;
    r.w = h * 4 / 3;
  } else {
    r.w = w;
    r.h = w * 3 / 4;
  }
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

void SdlFrontEnd::Present(const Pc& pc) {
  if (shown_.Unchanged(pc)) return;
  const Image image = RenderScreen(pc);
  if (texture_ == nullptr || texture_width_ != image.Width || texture_height_ != image.Height) {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 image.Width, image.Height);
    texture_width_ = image.Width;
    texture_height_ = image.Height;
  }
  if (texture_ != nullptr) SDL_UpdateTexture(texture_, nullptr, image.Rgb.data(), image.Width * 4);
  // Text mode draws its own pointer (the inverted cell); graphics use the system one.
  SDL_ShowCursor(pc.ScreenMode() == 0 ? SDL_DISABLE : SDL_ENABLE);
  Redraw();
}

void SdlFrontEnd::Redraw() {
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  if (texture_ != nullptr) {
    const SDL_Rect area = ShownArea();
    SDL_RenderCopy(renderer_, texture_, nullptr, &area);
  }
  SDL_RenderPresent(renderer_);
}

void SdlFrontEnd::WaitInput(Pc& pc, double timeout) {
  SDL_Event event;
  const int ms = timeout <= 0 ? 0 : static_cast<int>(std::ceil(std::min(timeout, 3600.0) * 1000.0));
  // Blocks in the window system until something happens: an idle program costs nothing.
  const int got = ms == 0                  ? SDL_PollEvent(&event)
                  : timeout == kUntilInput ? SDL_WaitEvent(&event)
                                           : SDL_WaitEventTimeout(&event, ms);
  if (!got) return;
  Handle(pc, event);
  while (SDL_PollEvent(&event)) Handle(pc, event);
}

// The window system cannot wait for the work, so a helper thread does and
// wakes the wait with an event; input or the timeout first stops the helper.
void SdlFrontEnd::WaitInputDuring(Pc& pc, double timeout, OutsideWork& work) {
  if (work_done_event_ == static_cast<Uint32>(-1)) return WaitInput(pc, std::min(timeout, 0.1));
  const WorkWatcher watcher(work, timeout, work_done_event_);
  WaitInput(pc, timeout);
}

void SdlFrontEnd::Pause(Pc& pc, double seconds) {
  const double end = Clock() + seconds;
  for (double left = seconds; left > 0; left = end - Clock()) WaitInput(pc, left);
}

double SdlFrontEnd::Clock() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SdlFrontEnd::WallTime() { return static_cast<std::int64_t>(std::time(nullptr)); }

void SdlFrontEnd::Tone(double hz, double seconds) {
  if (seconds <= 0) return;
  if (!audio_tried_) OpenAudio();
  if (audio_ != 0 && hz >= 20 && hz <= 20000) {
    const int count = static_cast<int>(seconds * audio_rate_);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(std::max(count, 0)));
    const double half_period = audio_rate_ / hz / 2.0;
    for (int i = 0; i < count; ++i) {
      const bool high = static_cast<long long>(i / half_period) % 2 == 0;
      samples[static_cast<std::size_t>(i)] =
          high ? kToneLevel : static_cast<std::int16_t>(-kToneLevel);
    }
    SDL_QueueAudio(audio_, samples.data(),
                   static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
  }
  // The speaker held the program for the length of the tone; so does this.
  SDL_Delay(static_cast<Uint32>(std::lround(seconds * 1000.0)));
}

void SdlFrontEnd::Handle(Pc& pc, const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Closing the window ends the program the way Ctrl+C does; asked twice
      // (the program did not react), it ends at once.
      if (quit_asked_) throw ProgramExit{0};
      quit_asked_ = true;
      pc.Deliver(InputEvent{InputEvent::Kind::kKey, CtrlLetterKey('C'), 0, 0, false});
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        Redraw();
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) alt_alone_ = false;  // Alt+Tab away
      return;
    case SDL_KEYDOWN:
      HandleKeyDown(pc, event.key);
      return;
    case SDL_KEYUP:
      if (IsAltKey(event.key.keysym.sym) && alt_alone_) {
        alt_alone_ = false;
        pc.Deliver(InputEvent{InputEvent::Kind::kKey, AltAloneKey(), 0, 0, false});
      }
      return;
    case SDL_TEXTINPUT:
      HandleText(pc, event.text.text);
      return;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouse(pc, event);
      return;
    case SDL_MOUSEWHEEL: {
      // "Natural" scrolling reports the fingers' direction; the list wants the wheel's.
      const int notches =
          event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
      if (notches == 0) return;  // a sideways turn
      InputEvent wheel;
      wheel.What = InputEvent::Kind::kWheel;
      wheel.Notches = notches;
      pc.Deliver(wheel);
      return;
    }
    default:
      return;
  }
}

void SdlFrontEnd::HandleKeyDown(Pc& pc, const SDL_KeyboardEvent& key) {
  const SDL_Keysym& k = key.keysym;
  if (IsAltKey(k.sym)) {
    if (!key.repeat) alt_alone_ = true;
    return;
  }
  alt_alone_ = false;
  const int shift = ShiftBits(k.mod);
  auto deliver = [&](Key pc_key) {
    pc_key.Shift = shift;
    pc.Deliver(InputEvent{InputEvent::Kind::kKey, pc_key, 0, 0, false});
  };

  const bool enter = k.sym == SDLK_RETURN || k.sym == SDLK_KP_ENTER;
  if (enter && (k.mod & KMOD_ALT)) {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  if (enter) return deliver(CharKey(kEnter));
  if (k.sym == SDLK_ESCAPE) return deliver(CharKey(kEsc));
  if (k.sym == SDLK_BACKSPACE) return deliver(CharKey(kBackspace));
  if (k.sym == SDLK_TAB) {
    return deliver((shift & (kShiftLeft | kShiftRight)) ? ExtendedKey(scan::kShiftTab)
                                                        : CharKey(kTab));
  }
  if (const int f = FunctionKeyNumber(k.sym)) return deliver(FunctionKey(f, shift));
  if (const int nav = NavigationScan(k)) return deliver(ExtendedKey(nav));

  const bool letter = k.sym >= SDLK_a && k.sym <= SDLK_z;
  if (letter && (k.mod & KMOD_CTRL)) return deliver(CtrlLetterKey(static_cast<char>(k.sym)));
  if (letter && (k.mod & KMOD_ALT)) return deliver(AltLetterKey(static_cast<char>(k.sym)));
  // Everything else that types a character arrives as text input.
}

void SdlFrontEnd::HandleText(Pc& pc, const char* text) {
  const Uint16 mod = static_cast<Uint16>(SDL_GetModState());
  // Ctrl and Alt combinations went in as keys already. A right Alt may be
  // AltGr, which types characters: only its letters were keys.
  if (mod & (KMOD_CTRL | KMOD_LALT)) return;
  const int shift = ShiftBits(mod);
  for (const char* p = text; *p != '\0'; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    if (c < 32 || c > 126) continue;  // code page 437 agrees with ASCII only here
    if ((mod & KMOD_RALT) && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) continue;
    pc.Deliver(InputEvent{InputEvent::Kind::kKey, CharKey(c, shift), 0, 0, false});
  }
}

void SdlFrontEnd::HandleMouse(Pc& pc, const SDL_Event& event) {
  int wx = 0, wy = 0;
  InputEvent out;
  if (event.type == SDL_MOUSEMOTION) {
    out.What = InputEvent::Kind::kMouseMove;
    wx = event.motion.x;
    wy = event.motion.y;
  } else {
    if (event.button.button != SDL_BUTTON_LEFT && event.button.button != SDL_BUTTON_RIGHT) return;
    out.What = event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::kMouseDown
                                                 : InputEvent::Kind::kMouseUp;
    out.Right = event.button.button == SDL_BUTTON_RIGHT;
    wx = event.button.x;
    wy = event.button.y;
    alt_alone_ = false;
  }
  // Window points to renderer pixels (they differ on high-density screens),
  // then through the letterbox to pixels of the screen shown.
  int win_w = 1, win_h = 1, out_w = 1, out_h = 1;
  SDL_GetWindowSize(window_, &win_w, &win_h);
  SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
  const double px = static_cast<double>(wx) * out_w / std::max(win_w, 1);
  const double py = static_cast<double>(wy) * out_h / std::max(win_h, 1);
  const SDL_Rect area = ShownArea();
  const int screen_w = 640;
  const int screen_h = pc.ScreenMode() == 0 ? 400 : pc.Graphics().Height();
  const double sx = (px - area.x) * screen_w / std::max(area.w, 1);
  const double sy = (py - area.y) * screen_h / std::max(area.h, 1);
  out.X = std::clamp(static_cast<int>(std::floor(sx)), 0, screen_w - 1);
  out.Y = std::clamp(static_cast<int>(std::floor(sy)), 0, screen_h - 1);
  pc.Deliver(out);
}

}  // namespace lobemap
