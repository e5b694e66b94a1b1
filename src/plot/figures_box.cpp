/*
 * Builds the figures box's text lines, works out where the box sits for the plot type and the
 * mode's vertical scale, and draws it on a canvas or takes it off again. Show copies the covered
 * pixels into beneath_ row by row, left to right, before blanking them. Hide writes them back in
 * that same order, so it only restores the plot while area_ is the area Show used. Redrawn calls
 * Show again, which takes a fresh copy of whatever the redrawn plot left under the box.
 */
#include "plot/figures_box.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "necout/figures_text.h"
#include "plot/graph_text.h"
#include "plot/plot_setup.h"

namespace lobemap {

namespace {

constexpr int kPadding = 3;

// Formats a figure with `decimals` places and appends the unit; an empty optional gives "-".
// Adding 0.0 turns a negative zero into a positive one, so -0.0 prints as "0.00" rather than
// "-0.00".
std::string Value(const std::optional<double>& value, int decimals, const std::string& unit) {
  if (!value) return "-";
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, *value + 0.0);
  return buffer + unit;
}

}  // namespace

std::vector<std::string> FiguresBoxLines(const Figures& f) {
  // Five short lines keep the box clear of the polar plot's centre row on
  // the 200-line screen.
  return {
      "GAIN " + Value(f.GainDbi, 2, " DBI"),
      "AT EL " + Value(f.ElevationDeg, 1, "") + " AZ " + Value(f.AzimuthDeg, 1, ""),
      "F/B " + Value(f.FrontToBackDb, 2, "") + " F/R " + Value(f.FrontToRearDb, 2, ""),
      "BW AZ " + Value(f.BeamwidthAzDeg, 1, "") + " EL " + Value(f.BeamwidthElDeg, 1, ""),
      "SWR " + Value(f.Swr, 2, "") + " (" + ShortNumber(f.Z0Ohms) + " OHMS)",
  };
}

BoxArea FiguresBoxArea(int mode, int plot_type, const std::vector<std::string>& lines) {
  const ModeMetrics m = MetricsForMode(mode);
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  BoxArea area;
  // Each character takes an 8-pixel cell, and the padding goes on both sides plus one more column.
  // For example, a longest line of 16 characters gives 8 * 16 + 6 + 1 = 135 pixels, and five lines
  // give a height of 40 + 6 = 46.
  area.Width = 8 * static_cast<int>(longest) + 2 * kPadding + 1;
  area.Height = 8 * static_cast<int>(lines.size()) + 2 * kPadding;
  if (plot_type == 2) {
    // Inside the plot's frame, right, ending above the impedance line.
    const int impedance_row = RoundPixel(static_cast<double>(m.VScale) * 172 + m.TextShift * 10);
    area.Col = 588 - area.Width;
    area.Row = impedance_row - 2 - area.Height;
  } else {
    // Under the four description lines at the top left.
    area.Col = 0;
    // A fixed row that is not scaled by the mode, unlike the rectangular position.
    area.Row = 33;
  }
  return area;
}

void FiguresBox::Show(Canvas& canvas) {
  area_ = FiguresBoxArea(canvas.Mode(), plot_type_, lines_);
  // Blanking every covered pixel to colour 0 gives the frame and text an opaque background.
  beneath_.clear();
  for (int y = area_.Row; y < area_.Row + area_.Height; ++y) {
    for (int x = area_.Col; x < area_.Col + area_.Width; ++x) {
      beneath_.push_back(static_cast<std::uint8_t>(canvas.GetPixel(x, y)));
      canvas.SetPixel(x, y, 0);
    }
  }
  const int right = area_.Col + area_.Width - 1, bottom = area_.Row + area_.Height - 1;
  // Monochrome canvases frame in colour 1, colour canvases in the grid colour.
  const int frame = canvas.IsMonochrome() ? 1 : kGridColor;
  canvas.Line(area_.Col, area_.Row, right, area_.Row, frame);
  canvas.Line(area_.Col, bottom, right, bottom, frame);
  canvas.Line(area_.Col, area_.Row, area_.Col, bottom, frame);
  canvas.Line(right, area_.Row, right, bottom, frame);
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    DrawGraphText(canvas, lines_[i], area_.Col + kPadding,
                  area_.Row + kPadding + 8 * static_cast<int>(i));
  }
  shown_ = true;
}

void FiguresBox::Hide(Canvas& canvas) {
  std::size_t i = 0;
  for (int y = area_.Row; y < area_.Row + area_.Height; ++y) {
    for (int x = area_.Col; x < area_.Col + area_.Width; ++x) {
      // The bound keeps Hide within what Show kept. A Hide before any Show finds beneath_ empty
      // and writes nothing.
      if (i < beneath_.size()) canvas.SetPixel(x, y, beneath_[i++]);
    }
  }
  shown_ = false;
}

void FiguresBox::Redrawn(Canvas& canvas) {
  // Only a shown box is drawn again. Show re-reads the pixels, so the copy kept before the plot
  // was redrawn is replaced.
  if (shown_) Show(canvas);
}

}  // namespace lobemap
