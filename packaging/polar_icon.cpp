#include "polar_icon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "plot/plot_setup.h"

namespace lobemap {

namespace {

enum Ink { kNone, kGrid, kCurve };

Ink InkOf(int color) {
  if (color == kGridColor) return kGrid;
  if (color == SlotColor(1)) return kCurve;
  return kNone;  // the texts
}

std::uint32_t Mix(std::uint32_t over, double weight, std::uint32_t under) {
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const double a = (over >> shift) & 0xFF, b = (under >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>(std::lround(a * weight + b * (1 - weight))) << shift;
  }
  return out;
}

// The curve's pixels widened by a disc of radius `r`, row by row.
std::vector<bool> WideCurve(const Canvas& plot, int r) {
  const int w = plot.Width(), h = plot.Height();
  std::vector<bool> mask(static_cast<std::size_t>(w * h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (InkOf(plot.GetPixel(x, y)) != kCurve) continue;
      for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
          const int mx = x + dx, my = y + dy;
          if (dx * dx + dy * dy > r * r || mx < 0 || my < 0 || mx >= w || my >= h) continue;
          mask[static_cast<std::size_t>(my * w + mx)] = true;
        }
      }
    }
  }
  return mask;
}

}  // namespace

IconImage PolarIcon(const Canvas& plot, int size) {
  if (size < 16) throw std::invalid_argument("icon size below 16");
  // The grid's outermost circle bounds the diagram.
  int left = plot.Width(), right = -1, top = plot.Height(), bottom = -1;
  for (int y = 0; y < plot.Height(); ++y) {
    for (int x = 0; x < plot.Width(); ++x) {
      if (InkOf(plot.GetPixel(x, y)) != kGrid) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) throw std::invalid_argument("no polar grid on the canvas");
  const double cx = (left + right + 1) / 2.0, cy = (top + bottom + 1) / 2.0;
  const double radius = std::max(right + 1 - left, bottom + 1 - top) / 2.0 + 2;  // a black rim

  // Each icon pixel samples its square of the plot n x n times. A grid line
  // one plot pixel wide covers about 1/scale of a square and is kept at full
  // strength; the curve is widened to about one and a half icon pixels first,
  // so that it stands out at every size.
  const double scale = 2 * radius / size;
  const int n = std::max(4, static_cast<int>(std::ceil(2 * scale)));
  const std::vector<bool> curve_mask = WideCurve(plot, static_cast<int>(std::lround(0.75 * scale)));
  const std::uint32_t grid = plot.Rgb(kGridColor), curve = plot.Rgb(SlotColor(1));
  IconImage icon;
  icon.image = Image{size, size, std::vector<std::uint32_t>(static_cast<std::size_t>(size * size))};
  icon.alpha.resize(icon.image.Rgb.size());
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int inside = 0, grid_hits = 0, curve_hits = 0;
      for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
          const double sx = cx - radius + (x + (i + 0.5) / n) * scale;
          const double sy = cy - radius + (y + (j + 0.5) / n) * scale;
          if (std::hypot(sx - cx, sy - cy) > radius) continue;
          ++inside;
          const int px = static_cast<int>(std::floor(sx)), py = static_cast<int>(std::floor(sy));
          grid_hits += InkOf(plot.GetPixel(px, py)) == kGrid;
          curve_hits += px >= 0 && py >= 0 && px < plot.Width() && py < plot.Height() &&
                        curve_mask[static_cast<std::size_t>(py * plot.Width() + px)];
        }
      }
      const double samples = n * n;
      const double curve_weight = std::min(1.0, 2 * curve_hits / samples);
      const double grid_weight = std::min(1.0, grid_hits / samples * scale);
      const std::size_t at = static_cast<std::size_t>(y * size + x);
      icon.image.Rgb[at] = Mix(curve, curve_weight, Mix(grid, grid_weight, 0));
      icon.alpha[at] = static_cast<std::uint8_t>(std::lround(255 * inside / samples));
    }
  }
  return icon;
}

}  // namespace lobemap
