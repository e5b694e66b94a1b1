#pragma once
// The window front end: shows the PC's screen in a resizable SDL window at
// 4:3, feeds it the keyboard and mouse as a PC delivered them, and plays its
// tones as square waves.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/pc/front_end.h"
#include "platform/pc/screen_image.h"
#include "platform/pc/shown_screen.h"

namespace lobemap {

class SdlFrontEnd final : public FrontEnd {
 public:
  // Opens the window; nullptr (with the reason in `error`) when there is no
  // display to open it on. Sound is set up at the first tone (looking for a
  // device can take longer than showing the window); without an audio
  // device the tones are silent.
  static std::unique_ptr<SdlFrontEnd> Create(std::string* error);
  ~SdlFrontEnd() override;
  SdlFrontEnd(const SdlFrontEnd&) = delete;
  SdlFrontEnd& operator=(const SdlFrontEnd&) = delete;

  void Present(const Pc& pc) override;
  void WaitInput(Pc& pc, double timeout) override;
  void WaitInputDuring(Pc& pc, double timeout, OutsideWork& work) override;
  void Pause(Pc& pc, double seconds) override;
  double Clock() override;
  std::int64_t WallTime() override;
  void Tone(double hz, double seconds) override;
  bool HasMouse() const override { return true; }

  // Whether the tones are heard (known from the first tone on).
  bool HasAudio() const { return audio_ != 0; }

 private:
  SdlFrontEnd() = default;
  bool Open(std::string* error);
  void OpenAudio();
  void Redraw();
  SDL_Rect ShownArea() const;
  void Handle(Pc& pc, const SDL_Event& event);
  void HandleKeyDown(Pc& pc, const SDL_KeyboardEvent& key);
  void HandleText(Pc& pc, const char* text);
  void HandleMouse(Pc& pc, const SDL_Event& event);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int texture_width_ = 0, texture_height_ = 0;
  bool audio_tried_ = false;
  SDL_AudioDeviceID audio_ = 0;
  // The event that wakes a wait when outside work ends.
  Uint32 work_done_event_ = 0;
  int audio_rate_ = 0;
  ShownScreen shown_;
  bool alt_alone_ = false;   // Alt is down and nothing else was pressed since
  bool quit_asked_ = false;  // the window was asked to close once already
};

}  // namespace lobemap
