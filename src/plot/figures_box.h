#pragma once
// The figures of the plotted frequency in a framed box over a corner of the
// plot that holds no label: left under the description texts of the polar
// plot, right above the impedance line of the rectangular one. The box
// keeps what it covers, so hiding it gives the plot back as it was.
#include <cstdint>
#include <string>
#include <vector>

#include "necout/figures.h"
#include "platform/pc/canvas.h"
#include "plot/plot_setup.h"

namespace lobemap {

// The box's text lines; "-" for an empty figure.
std::vector<std::string> FiguresBoxLines(const Figures& figures);

struct BoxArea {
  int Col = 0, Row = 0, Width = 0, Height = 0;
};

// Where the box of `lines` goes on the plot of `plot_type` (1 polar, 2
// rectangular) in the canvas's mode.
BoxArea FiguresBoxArea(int mode, PlotType plot_type, const std::vector<std::string>& lines);

class FiguresBox {
 public:
  FiguresBox(const Figures& figures, PlotType plot_type)
      : lines_(FiguresBoxLines(figures)), plot_type_(plot_type) {}

  bool Shown() const { return shown_; }
  // Draws the box, keeping the pixels beneath.
  void Show(Canvas& canvas);
  // Puts the kept pixels back.
  void Hide(Canvas& canvas);
  void Toggle(Canvas& canvas) { shown_ ? Hide(canvas) : Show(canvas); }
  // After the plot under it was drawn again: forget what was kept and draw
  // the box anew if it is shown.
  void Redrawn(Canvas& canvas);

 private:
  std::vector<std::string> lines_;
  PlotType plot_type_;
  bool shown_ = false;
  BoxArea area_;
  std::vector<std::uint8_t> beneath_;
};

}  // namespace lobemap
