#pragma once
// Synthetic pattern data and pixel helpers shared by the plot tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "necout/pattern_set.h"
#include "platform/pc/canvas.h"
#include "plot/graph_text.h"
#include "plot/plot_setup.h"

namespace lobemap::testing {

// One curve over rows 0..180 with row j at j degrees (an azimuth cut as a
// NEC deck of this program produces it), gain given per row.
inline PatternSet MakePattern(const std::function<double(int)>& gain, double max_gain = 0.0) {
  PatternSet set;
  set.Plane = Plane::kE;
  set.CurveCount = 1;
  set.MaxGain = max_gain;
  set.FrequencyText = "14.150";
  set.ImpedanceText = " 71.23-j23.45";
  for (int row = 0; row <= 180; ++row) {
    set.RowAngleDeg(row) = row;
    set.Gain(1, row) = gain(row);
  }
  set.SlotFileName(1) = "TEST.OUT";
  return set;
}

inline PlotContext OutContext(int mode = 12) {
  PlotContext context;
  context.FileKind = FileKind::kNecOutput;
  context.CurrentFileName = "TEST.OUT";
  context.GraphicsMode = mode;
  context.Now = DateTime{2024, 3, 7, 9, 5, 59};
  return context;
}

// Checks that the 8-pixel-high block of `text` at (col, row) shows exactly
// what DrawGraphText draws on a blank canvas, except pixels in `overdrawn`
// (drawn later, e.g. grid dots or a curve) when that colour is not -1.
inline ::testing::AssertionResult ShowsText(const Canvas& canvas, const std::string& text, int col,
                                            int row, int overdrawn = -1) {
  Canvas reference(canvas.Mode());
  DrawGraphText(reference, text, col, row);
  int lit = 0;
  const int cells = static_cast<int>(text.size()) -
                    (!text.empty() && static_cast<unsigned char>(text[0]) >= 128 ? 1 : 0);
  for (int y = row; y < row + 8; ++y) {
    for (int x = col; x < col + 8 * cells; ++x) {
      const int want = reference.GetPixel(x, y), got = canvas.GetPixel(x, y);
      if (want != 0) ++lit;
      if (got == want || (overdrawn >= 0 && got == canvas.MapColor(overdrawn))) continue;
      return ::testing::AssertionFailure()
             << "\"" << text << "\" at (" << col << ", " << row << "): pixel (" << x << ", " << y
             << ") is " << got << ", expected " << want;
    }
  }
  if (lit == 0) return ::testing::AssertionFailure() << "\"" << text << "\" draws nothing";
  return ::testing::AssertionSuccess();
}

inline int CountPixels(const Canvas& canvas, int color, int x0 = 0, int y0 = 0, int x1 = 639,
                       int y1 = -1) {
  if (y1 < 0) y1 = canvas.Height() - 1;
  int n = 0;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) n += canvas.GetPixel(x, y) == color;
  }
  return n;
}

}  // namespace lobemap::testing
