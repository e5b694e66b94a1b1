#pragma once
// The web front end: shows the PC's screen on the page's canvas, takes the
// keyboard and mouse the page passes on, and plays tones through Web Audio.
// Every wait of the program is a sleep that hands the browser back its
// thread, so the page stays live while the program blocks.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pc/front_end.h"
#include "platform/pc/shown_screen.h"

namespace lobemap {

class WebFrontEnd final : public FrontEnd {
 public:
  void Present(const Pc& pc) override;
  void WaitInput(Pc& pc, double timeout) override;
  void WaitInputDuring(Pc& pc, double timeout, OutsideWork& work) override;
  void Pause(Pc& pc, double seconds) override;
  double Clock() override;
  std::int64_t WallTime() override;
  void Tone(double hz, double seconds) override;

 private:
  void Wait(Pc& pc, double timeout, OutsideWork* work);
  // Passes everything the page queued to the PC; whether there was anything.
  bool TakeInput(Pc& pc);
  void HandleKey(Pc& pc, const std::string& key, const int* fields);
  void HandleMouse(Pc& pc, int kind, const int* fields);
  ShownScreen shown_;
  std::vector<std::uint8_t> rgba_;
  std::string folder_;      // the current folder as last told to the page
  bool alt_alone_ = false;  // Alt is down and nothing else was pressed since
};

}  // namespace lobemap
