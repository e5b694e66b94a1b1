#pragma once
// What the polar and the rectangular plot share: the metrics of the graphics
// modes, the scale laws, the curve colours and symbols, and the label texts.
// Geometry is worked out in a 640 x 200 design space and scaled vertically.
#include <optional>
#include <string>
#include <string_view>

#include "core/angles.h"
#include "core/date_time.h"
#include "necout/figures.h"
#include "necout/nec_output.h"
#include "necout/pattern_set.h"
#include "plot/file_kind.h"

namespace lobemap {

// Pi as the program has always used it: 180 / 57.29577951, so a row angle of
// exactly 180 degrees compares equal to it.
inline constexpr double kPlotPi = 3.1415926537588;

inline constexpr int kPlotTitleColor = 12;
inline constexpr int kGridColor = 11;
inline constexpr std::string_view kPlotTitle = "LOBEMAP 4.7";

struct ModeMetrics {
  int Mode = 12;
  // Screen lines / 200, as a single-precision value (2.4f on 480 lines).
  float VScale = 2.4f;
  double TextShift = 1.0;
  int TextRows = 60;
  int PolarFirstColor = 14;
  int RectFirstColor = 14;
  bool ColorScreen = true;  // modes 12 and 9
};

// Metrics of graphics mode 12, 11, 9, 10 or 2. Any other mode (0: no
// graphics adapter) fails as an illegal function call, like the first
// drawing operation on a text screen.
ModeMetrics MetricsForMode(int mode);

// Nearest whole pixel, halves to the even neighbour. Coordinates beyond the
// 16-bit range overflow (run-time error 6).
int RoundPixel(double value);

// Depth below the normalisation level -> design radius of the polar plot
// (10 dB divides the radius by 1.8; the depth is limited to 50 dB).
double PolarRadius(double depth, double radius_scale);
// Depth -> design row of the rectangular plot (3 rows per dB, limited to 188).
double RectangularRow(double depth);
// Angle in degrees -> design column of the rectangular plot.
double RectangularColumn(double degrees, int angle_scale);

// Whether a curve of the set runs outside 0..180 degrees, the upper half of
// the plane an elevation cut is normally drawn in.
bool LeavesUpperHalf(const PatternSet& set);

// "HORIZONTAL POLARIZATION" or "VERTICAL POLARIZATION" for a curve read
// from that gain column; empty for the combined one.
std::string PolarizationLabel(const PatternSet& set);

// Colour of curve slot 1..5 (14, 13, 12, 11, 10).
int SlotColor(int slot);
// The colour-prefix character followed by the slot's glyph ("+", "x", "*",
// "o", the bullet).
std::string CurveSymbol(int slot);

// "14.15" -> "14.150 MHZ", "7" -> "7.000 MHZ", "21.21234" -> "21.212 MHZ".
std::string FrequencyLabel(std::string_view frequency_text);
// Whether the curves of an overlay were read at different frequencies, so
// that one frequency label cannot stand for them all.
bool OverlayFrequenciesDiffer(const PatternSet& set);
// The name a curve's legend line gives: its file, and its frequency where
// the overlay's frequencies differ.
std::string LegendName(const PatternSet& set, int slot);

// "hh:mm" and "mm-dd-yyyy".
std::string TimeLabel(const DateTime& now);
std::string DateLabel(const DateTime& now);

// The two kinds of plot, numbered as the Plot menu numbers them.
enum class PlotType : int { kPolar = 1, kRectangular = 2, kPattern3d = 3, kStructure = 4 };

// What a plot needs besides the pattern data.
struct PlotContext {
  lobemap::FileKind FileKind = lobemap::FileKind::kNone;
  std::string CurrentFileName;
  int GraphicsMode = 12;  // 0 when there is no graphics adapter
  lobemap::PlotType PlotType = lobemap::PlotType::kPolar;
  DateTime Now;  // printed on the plot; ShowPlot takes it from the PC clock
  // The plotted frequency's figures, for the box the F key shows; none for
  // overlays.
  std::optional<Figures> PlotFigures;
  // The solution and structure the 3-D and structure views draw; none for
  // overlays.
  const lobemap::Solution* Solution = nullptr;
  const lobemap::Structure* Structure = nullptr;
};

}  // namespace lobemap
