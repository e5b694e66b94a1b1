#pragma once
// Seeing a 3-D scene on the graphics screen: the viewing angles (a camera
// turned about the Z axis and raised above the XY plane), the orthographic
// projection that fits a sphere of the scene into the screen with margins,
// and what the structure and 3-D pattern views share (axes, ground grid,
// the keys that turn and zoom them).
#include <cstdint>
#include <optional>
#include <string>

#include "necout/nec_output.h"
#include "necout/nec_structure.h"
#include "platform/pc/canvas.h"

namespace lobemap {

struct ViewAngles {
  double AzimuthDeg = 300;   // where the camera stands, from +X towards +Y
  double ElevationDeg = 25;  // above the XY plane; 90 looks straight down
  double Zoom = 1;

  bool operator==(const ViewAngles&) const = default;
};

inline constexpr ViewAngles kObliqueView{300, 25, 1};
inline constexpr ViewAngles kTopView{270, 90, 1};  // X right, Y up
inline constexpr ViewAngles kSideView{270, 0, 1};  // X right, Z up
inline constexpr ViewAngles kFrontView{0, 0, 1};   // Y right, Z up

// "top", "side", "front" or "AZ,EL" (degrees); empty when the text is none of them.
std::optional<ViewAngles> ViewOfText(const std::string& text);

// A key of the views: arrows turn by 15 degrees, + and - zoom, Home resets,
// T S F pick top, side and front. Returns whether the view changed.
bool TurnView(ViewAngles& view, int key, bool extended);

struct ScreenPoint {
  double X = 0, Y = 0;
};

class Projection {
 public:
  // The sphere of `radius` about `centre` fits the free part of the screen
  // (between the text lines at the top and the bottom) at zoom 1.
  Projection(const ViewAngles& view, Point3 centre, double radius, int screen_height);

  ScreenPoint At(Point3 p) const;
  // A direction drawn from a fixed screen point: `length` square pixels long.
  ScreenPoint Towards(ScreenPoint from, Point3 direction, double length) const;
  double PixelsPerUnit() const { return scale_; }

 private:
  Point3 centre_;
  Point3 right_, up_;
  double scale_ = 1;       // square pixels per unit
  double row_aspect_ = 1;  // screen rows per square pixel
  double cx_ = 320, cy_ = 240;
};

// A line between two projected points, cut to the screen first (a zoomed
// scene reaches far beyond it); `style` as the canvas's patterned lines.
void SceneLine(Canvas& canvas, ScreenPoint a, ScreenPoint b, int color,
               std::uint16_t style = 0xFFFF);

// The X, Y and Z axes as short arrows from a corner of the screen, labelled.
void DrawAxes(Canvas& canvas, const Projection& projection);

// A dotted grid of `lines` lines each way over the square of half-side
// `half` about (x, y) on the plane z = 0.
void DrawGroundGrid(Canvas& canvas, const Projection& projection, double x, double y, double half,
                    int lines);

// A number with `decimals` decimals ("14.200").
std::string FixedText(double value, int decimals);
// A label ending at column 613, as the plots' right-hand labels do.
void DrawRightText(Canvas& canvas, const std::string& text, int row);
// "FREE SPACE", "PERFECT GROUND" or "REAL GROUND".
const char* GroundText(GroundKind ground);

// "VIEW AZ 300 EL 25" (and the zoom when not 1).
std::string ViewText(const ViewAngles& view);

}  // namespace lobemap
