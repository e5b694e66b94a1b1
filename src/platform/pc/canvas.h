#pragma once
// The graphics screen: 640 pixels wide, 200, 350 or 480 lines of indexed
// colours, in the screen modes 2, 9, 10, 11 and 12. Pixels hold the colour
// the adapter can show: on the monochrome modes a number above the highest
// one available counts as the highest one.
#include <cstdint>
#include <vector>

namespace lobemap {

class Canvas {
 public:
  // Mode 2 (640 x 200, 2 colours), 9 (640 x 350, 16 colours), 10 (640 x 350
  // monochrome: 0 black, 1 normal, 3 bright), 11 (640 x 480, 2 colours) or
  // 12 (640 x 480, 16 colours). Any other number is rejected (std::invalid_argument).
  explicit Canvas(int mode = 12);

  int Mode() const { return mode_; }
  int Width() const { return 640; }
  int Height() const { return height_; }
  // Highest colour number the mode stores: 15, 3 (mode 10) or 1.
  int MaxColor() const;
  bool IsMonochrome() const { return mode_ == 2 || mode_ == 10 || mode_ == 11; }
  // The colour a pixel of colour `color` ends up with (monochrome rule).
  int MapColor(int color) const;
  // Aspect of a circle that looks round on a 4:3 monitor: 1.0 on 480 lines,
  // 187/256 on 350, 107/256 on 200.
  double DefaultAspect() const;

  void Clear();
  // Pixels outside the screen are ignored (reads give 0).
  void SetPixel(int x, int y, int color);
  int GetPixel(int x, int y) const;
  // Solid line, both ends included (Bresenham).
  void Line(int x0, int y0, int x1, int y1, int color);
  // Patterned line: pixel i of the line (from 0) is drawn when bit (15 - i % 16)
  // of `style` is set; 0xFFFF is solid, 0xAAAA dotted.
  void StyledLine(int x0, int y0, int x1, int y1, int color, std::uint16_t style);
  // Circle arc about (cx, cy): horizontal radius `radius`, vertical radius
  // radius * aspect, from angle `start` counter-clockwise to `end` (radians,
  // 0 pointing right); start 0 and end 2 pi give the whole circle.
  void Arc(int cx, int cy, int radius, int color, double start, double end, double aspect);
  void Circle(int cx, int cy, int radius, int color) {
    Arc(cx, cy, radius, color, 0.0, 6.283185307179586, DefaultAspect());
  }

  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  // RGB (0xRRGGBB) a pixel value is shown in: the 16 EGA/VGA colours, or the
  // tones of the monochrome modes.
  std::uint32_t Rgb(int value) const;
  std::uint64_t Generation() const { return generation_; }

 private:
  int mode_;
  int height_;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t generation_ = 1;
};

// The 16 standard PC colours as 0xRRGGBB.
std::uint32_t PcColorRgb(int color);

}  // namespace lobemap
