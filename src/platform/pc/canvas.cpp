/*
 * Implements the indexed-colour graphics screen: one byte per pixel, 640 wide, with the height
 * given by the mode. Every drawing routine ends in SetPixel, which clips, maps the colour to what
 * the mode can store, and raises the generation counter only when a pixel actually changes;
 * readers compare Generation to know whether to redraw. Lines are Bresenham with a 16-bit pattern.
 * Arcs are an integer midpoint ellipse that plots only points whose parametric angle lies in the
 * requested range.
 */
#include "platform/pc/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace lobemap {

namespace {

constexpr double kTwoPi = 6.283185307179586;

// Any mode not listed throws here, before the pixel buffer is sized, so a Canvas never has an
// unknown height.
int HeightOfMode(int mode) {
  switch (mode) {
    case 2:
      return 200;
    case 9:
    case 10:
      return 350;
    case 11:
    case 12:
      return 480;
    default:
      throw std::invalid_argument("unknown graphics mode " + std::to_string(mode));
  }
}

// Angle in [0, 2 pi).
double NormalAngle(double a) {
  a = std::fmod(a, kTwoPi);
  if (a < 0) a += kTwoPi;
  return a;
}

// Which points of an ellipse an arc covers, by their parametric angle.
class ArcRange {
 public:
  ArcRange(double start, double end) {
    // Fullness is decided before normalising, because start 0 and end 2 pi both become 0 and would
    // otherwise cover only the angle 0.
    full_ = std::abs(end - start) >= kTwoPi - 1e-9;
    start_ = NormalAngle(start);
    end_ = NormalAngle(end);
  }
  bool Contains(double a) const {
    if (full_) return true;
    constexpr double kSlack = 1e-9;
    a = NormalAngle(a);
    // An end below the start means the range wraps past 0. For example, start 5.5 and end 0.5 keep
    // angles at least 5.5 or at most 0.5; the slack lets boundary points through despite rounding.
    if (start_ <= end_) return a >= start_ - kSlack && a <= end_ + kSlack;
    return a >= start_ - kSlack || a <= end_ + kSlack;
  }

 private:
  bool full_;
  double start_, end_;
};

}  // namespace

std::uint32_t PcColorRgb(int color) {
  static constexpr std::uint32_t kPalette[16] = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  // Only the low four bits choose the entry, so 17 gives the same as 1.
  return kPalette[color & 15];
}

Canvas::Canvas(int mode)
    : mode_(mode),
      height_(HeightOfMode(mode)),
      pixels_(static_cast<std::size_t>(640 * height_), 0) {}

int Canvas::MaxColor() const {
  if (mode_ == 10) return 3;
  return IsMonochrome() ? 1 : 15;
}

int Canvas::MapColor(int color) const {
  if (!IsMonochrome()) return color & 15;
  if (color <= 0) return 0;
  // In mode 10, 1 and 2 become normal (1) and anything higher becomes bright (3); modes 2 and 11
  // turn any positive number into 1.
  if (mode_ == 10) return color == 1 || color == 2 ? 1 : 3;
  return 1;
}

double Canvas::DefaultAspect() const {
  switch (height_) {
    case 480:
      return 1.0;
    case 350:
      return 187.0 / 256.0;
    default:
      // This is the 200-line mode 2.
      return 107.0 / 256.0;
  }
}

void Canvas::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  // The generation is raised even when the screen was already blank, so a Clear always counts as a
  // change.
  ++generation_;
}

void Canvas::SetPixel(int x, int y, int color) {
  if (x < 0 || x >= 640 || y < 0 || y >= height_) return;
  const auto value = static_cast<std::uint8_t>(MapColor(color));
  std::uint8_t& p = pixels_[static_cast<std::size_t>(y * 640 + x)];
  if (p != value) {
    p = value;
    ++generation_;
  }
}

int Canvas::GetPixel(int x, int y) const {
  if (x < 0 || x >= 640 || y < 0 || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y * 640 + x)];
}

void Canvas::Line(int x0, int y0, int x1, int y1, int color) {
  StyledLine(x0, y0, x1, y1, color, 0xFFFF);
}

void Canvas::StyledLine(int x0, int y0, int x1, int y1, int color, std::uint16_t style) {
  // Bresenham; pixel i of the line uses bit 15 - i % 16 of the style.
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  // dy is negative, so err starts as dx - |dy|; its doubled value decides whether x, y or both
  // step.
  int err = dx + dy;
  for (int i = 0;; ++i) {
    if (style & (1u << (15 - i % 16))) SetPixel(x0, y0, color);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::Arc(int cx, int cy, int radius, int color, double start, double end, double aspect) {
  const ArcRange range(start, end);
  const long long a = std::abs(radius);
  // Vertical radius, rounded: radius 100 with aspect 187/256 gives b = 73.
  const long long b = std::llround(std::abs(radius) * std::abs(aspect));

  // Plots the four mirror images of (x, y) (first quadrant, screen y up).
  auto plot4 = [&](long long x, long long y) {
    const int signs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (const auto& s : signs) {
      const long long px = s[0] * x, py = s[1] * y;
      // Parametric angle of the point on the ellipse.
      const double t = std::atan2(b > 0 ? static_cast<double>(py) / static_cast<double>(b) : 0.0,
                                  a > 0 ? static_cast<double>(px) / static_cast<double>(a) : 0.0);
      // Screen y grows downward, hence cy minus py.
      if (range.Contains(t)) SetPixel(cx + static_cast<int>(px), cy - static_cast<int>(py), color);
    }
  };

  if (a == 0 || b == 0) {
    // Degenerate ellipse: a straight stroke (or one dot).
    for (long long x = 0; x <= a; ++x) plot4(x, 0);
    for (long long y = 0; y <= b; ++y) plot4(0, y);
    return;
  }

  // Midpoint ellipse, integer form (all terms scaled by 4 to stay exact).
  const long long a2 = a * a, b2 = b * b;
  long long x = 0, y = b;
  // Region 1: slope above -1.
  long long d1 = 4 * b2 - 4 * a2 * b + a2;
  // Region 1 lasts while b2 x < a2 y. For a circle of radius 10 it plots x = 0 to 7.
  while (b2 * x < a2 * y) {
    plot4(x, y);
    if (d1 < 0) {
      d1 += 4 * b2 * (2 * x + 3);
    } else {
      d1 += 4 * b2 * (2 * x + 3) - 8 * a2 * (y - 1);
      --y;
    }
    ++x;
  }
  // Region 2: slope below -1.
  long long d2 = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  // The loop runs through y = 0 so the points on the horizontal axis are drawn.
  while (y >= 0) {
    plot4(x, y);
    if (d2 > 0) {
      d2 += 4 * a2 * (3 - 2 * y);
    } else {
      d2 += 8 * b2 * (x + 1) + 4 * a2 * (3 - 2 * y);
      ++x;
    }
    --y;
  }
}

std::uint32_t Canvas::Rgb(int value) const {
  if (!IsMonochrome()) return PcColorRgb(value);
  if (value <= 0) return 0x000000;
  // Values 1 and 2 show grey and 3 or above white, matching MapColor's normal and bright.
  if (mode_ == 10) return value >= 3 ? 0xFFFFFF : 0xAAAAAA;
  return 0xFFFFFF;
}

}  // namespace lobemap
