/*
 * Projects 3-D scene points orthographically onto the graphics screen and draws what the structure
 * and pattern views share. ViewOfText and TurnView produce ViewAngles. Projection turns those
 * angles into two screen axes, a scale that fits a sphere between the text rows, and a row aspect
 * for screens that are not 480 rows high. At and Towards map points through these, and SceneLine
 * clips each projected segment to the canvas before drawing it.
 */
#include "plot/view_3d.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

#include "platform/pc/keys.h"
#include "plot/graph_text.h"
#include "plot/plot_setup.h"

namespace lobemap {

namespace {

constexpr double kRadiansPerDegree = 3.141592653589793 / 180;
constexpr double kTurnDeg = 15;
constexpr double kZoomStep = 1.25;
// Rows of text above and below the scene, in pixels.
constexpr int kTopText = 24, kBottomText = 24;
// Projection counts in square pixels and multiplies rows by screen_height / 480, so a 350-row
// screen draws 0.729 rows per square pixel.
constexpr int kSquareRows = 480;  // the rows of a screen of square pixels

// fmod keeps the sign of the dividend, so negatives need 360 added: -15 gives 345, and 375 gives
// 15.
double Wrapped(double degrees) {
  double d = std::fmod(degrees, 360.0);
  if (d < 0) d += 360;
  return d;
}

}  // namespace

void SceneLine(Canvas& canvas, ScreenPoint a, ScreenPoint b, int color, std::uint16_t style) {
  // Liang-Barsky against the screen rectangle.
  const double x_max = canvas.Width() - 1, y_max = canvas.Height() - 1;
  double t0 = 0, t1 = 1;
  const double dx = b.X - a.X, dy = b.Y - a.Y;
  // Each p, q pair is one screen edge (left, right, top, bottom). Where p < 0 the line enters and
  // raises t0, and where p > 0 it leaves and lowers t1. Where p == 0 the line is parallel to that
  // edge and lies wholly outside when q < 0. On a 640-wide canvas, a = (-100, 10) and b = (100,
  // 10) give t0 = 0.5, so drawing starts at x = 0.
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {a.X, x_max - a.X, a.Y, y_max - a.Y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) return;
  }
  if (!std::isfinite(t0) || !std::isfinite(t1)) return;
  canvas.StyledLine(RoundPixel(a.X + t0 * dx), RoundPixel(a.Y + t0 * dy), RoundPixel(a.X + t1 * dx),
                    RoundPixel(a.Y + t1 * dy), color, style);
}

// sscanf returns 2 only when nothing follows the elevation, because any further character fills
// rest. So "-30,10" gives azimuth 330, while "45,30x" or an elevation of 95 is refused. The zoom
// always comes back as 1.
std::optional<ViewAngles> ViewOfText(const std::string& text) {
  if (text == "top") return kTopView;
  if (text == "side") return kSideView;
  if (text == "front") return kFrontView;
  double az = 0, el = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%lf,%lf%c", &az, &el, &rest) == 2 && std::isfinite(az) &&
      std::isfinite(el) && el >= -90 && el <= 90) {
    return ViewAngles{Wrapped(az), el, 1};
  }
  return std::nullopt;
}

// Elevation stops at ±90, azimuth wraps, and zoom moves by a factor of 1.25 between 1/64 and 64.
// T, S and F keep the current zoom, while Home resets it to 1. A key already at its limit, such as
// Up at elevation 90, reports no change.
bool TurnView(ViewAngles& view, int key, bool extended) {
  const ViewAngles before = view;
  if (extended) {
    if (key == scan::kLeft) view.AzimuthDeg = Wrapped(view.AzimuthDeg - kTurnDeg);
    if (key == scan::kRight) view.AzimuthDeg = Wrapped(view.AzimuthDeg + kTurnDeg);
    if (key == scan::kUp) view.ElevationDeg = std::min(90.0, view.ElevationDeg + kTurnDeg);
    if (key == scan::kDown) view.ElevationDeg = std::max(-90.0, view.ElevationDeg - kTurnDeg);
    if (key == scan::kHome) view = kObliqueView;
  } else {
    if (key == '+' || key == '=') view.Zoom = std::min(64.0, view.Zoom * kZoomStep);
    if (key == '-') view.Zoom = std::max(1 / 64.0, view.Zoom / kZoomStep);
    const double zoom = view.Zoom;
    if (key == 'T') view = {kTopView.AzimuthDeg, kTopView.ElevationDeg, zoom};
    if (key == 'S') view = {kSideView.AzimuthDeg, kSideView.ElevationDeg, zoom};
    if (key == 'F') view = {kFrontView.AzimuthDeg, kFrontView.ElevationDeg, zoom};
  }
  return !(view == before);
}

// right_ is horizontal, across the line of sight, and up_ is the Z axis tipped back by the
// elevation. At kTopView (270, 90) they are (1, 0, 0) and (0, 1, 0), so X runs right and Y runs
// up.
Projection::Projection(const ViewAngles& view, Point3 centre, double radius, int screen_height)
    : centre_(centre) {
  const double az = view.AzimuthDeg * kRadiansPerDegree, el = view.ElevationDeg * kRadiansPerDegree;
  right_ = {-std::sin(az), std::cos(az), 0};
  up_ = {-std::sin(el) * std::cos(az), -std::sin(el) * std::sin(az), std::cos(el)};
  row_aspect_ = static_cast<double>(screen_height) / kSquareRows;
  const double half_width = 300;
  // This is half the free band, in square pixels. A 480-row screen gives 216, so fit is 0.92 × 216
  // ≈ 198.7 pixels for the radius at zoom 1.
  const double half_height = (screen_height - kTopText - kBottomText) / 2.0 / row_aspect_;
  const double fit = 0.92 * std::min(half_width, half_height);
  // A radius of zero or less leaves one scene unit spanning fit pixels.
  scale_ = (radius > 0 ? fit / radius : fit) * view.Zoom;
  cy_ = kTopText + (screen_height - kTopText - kBottomText) / 2.0;
}

ScreenPoint Projection::At(Point3 p) const {
  const double x = p.X - centre_.X, y = p.Y - centre_.Y, z = p.Z - centre_.Z;
  const double u = x * right_.X + y * right_.Y;
  const double v = x * up_.X + y * up_.Y + z * up_.Z;
  // Screen rows grow downwards, so v is subtracted, and only the row coordinate is scaled by
  // row_aspect_.
  return {cx_ + u * scale_, cy_ - v * scale_ * row_aspect_};
}

// Neither centre_ nor scale_ is used, so an axis arrow keeps its pixel length at any zoom.
ScreenPoint Projection::Towards(ScreenPoint from, Point3 d, double length) const {
  const double u = d.X * right_.X + d.Y * right_.Y;
  const double v = d.X * up_.X + d.Y * up_.Y + d.Z * up_.Z;
  return {from.X + u * length, from.Y - v * length * row_aspect_};
}

void DrawAxes(Canvas& canvas, const Projection& projection) {
  const int color = canvas.IsMonochrome() ? canvas.MaxColor() : kGridColor;
  const ScreenPoint origin{48, canvas.Height() - 48.0 * canvas.Height() / kSquareRows};
  const struct {
    Point3 Direction;
    const char* Name;
  } axes[] = {{{1, 0, 0}, "X"}, {{0, 1, 0}, "Y"}, {{0, 0, 1}, "Z"}};
  for (const auto& axis : axes) {
    SceneLine(canvas, origin, projection.Towards(origin, axis.Direction, 28), color);
    const ScreenPoint label = projection.Towards(origin, axis.Direction, 38);
    DrawGraphText(canvas, axis.Name, RoundPixel(label.X - 4), RoundPixel(label.Y - 4));
  }
}

void DrawGroundGrid(Canvas& canvas, const Projection& projection, double x, double y, double half,
                    int lines) {
  const int color = canvas.IsMonochrome() ? canvas.MaxColor() : 2;
  for (int i = 0; i <= lines; ++i) {
    // The grid has lines + 1 lines running each way: half = 10 and lines = 4 give t = -10, -5, 0,
    // 5, 10.
    const double t = -half + 2 * half * i / lines;
    const ScreenPoint a = projection.At({x + t, y - half, 0}),
                      b = projection.At({x + t, y + half, 0});
    const ScreenPoint c = projection.At({x - half, y + t, 0}),
                      d = projection.At({x + half, y + t, 0});
    SceneLine(canvas, a, b, color, 0x8888);
    SceneLine(canvas, c, d, color, 0x8888);
  }
}

std::string FixedText(double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

void DrawRightText(Canvas& canvas, const std::string& text, int row) {
  // Each character takes eight columns, so "ABC" starts at 590 and ends at column 613.
  DrawGraphText(canvas, text, 614 - 8 * static_cast<int>(text.size()), row);
}

const char* GroundText(GroundKind ground) {
  switch (ground) {
    case GroundKind::kFreeSpace:
      return "FREE SPACE";
    case GroundKind::kPerfect:
      return "PERFECT GROUND";
    case GroundKind::kFinite:
      break;
  }
  return "REAL GROUND";
}

std::string ViewText(const ViewAngles& view) {
  char text[64];
  std::snprintf(text, sizeof text, "VIEW AZ %.0f EL %.0f", view.AzimuthDeg, view.ElevationDeg);
  std::string out = text;
  // The zoom is left out at exactly 1. Pressing + then - returns exactly 1, because 1.25 is exact
  // in binary.
  if (view.Zoom != 1) {
    std::snprintf(text, sizeof text, "  ZOOM %.2f", view.Zoom);
    out += text;
  }
  return out;
}

}  // namespace lobemap
