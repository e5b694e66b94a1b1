#pragma once
// The antenna as the engine built it: its wires as lines, patches as
// outlines, the feed and load points marked, the ground grid over ground,
// axes at a corner; with currents, each segment coloured by its current's
// magnitude with a legend.
#include <string>
#include <vector>

#include "necout/nec_output.h"
#include "platform/pc/canvas.h"
#include "plot/view_3d.h"

namespace lobemap {

struct StructureFacts {
  int Wires = 0;
  int Segments = 0;
  int Patches = 0;
  double ExtentM = 0;  // the largest side of the box around the structure
  Point3 Centre;       // of that box
  double RadiusM = 0;  // of the sphere around it
};

// `with_ground`: the box reaches down (or up) to the ground plane z = 0 too,
// so that a view over ground shows both.
StructureFacts FactsOf(const Structure& structure, bool with_ground = false);

// What is drawn besides the structure: the solution gives the feeds, loads,
// currents, frequency and ground (none for a deck not yet run).
struct StructureScene {
  const lobemap::Structure* Structure = nullptr;
  const lobemap::Solution* Solution = nullptr;
  std::string FileName;
  bool ShowCurrents = false;
};

// Whether the scene can colour its segments by current.
bool HasCurrents(const StructureScene& scene);

void DrawStructureOnto(Canvas& canvas, const StructureScene& scene, const ViewAngles& view);

// Draws the structure's wires alone, without texts, into a scene of another
// view (the 3-D pattern's centre): moved so that its centre is at the origin
// and `scale` scene units a metre.
void DrawStructureWires(Canvas& canvas, const Structure& structure, const Projection& projection,
                        double scale, int color);

// Colour of a current of `fraction` of the largest (0..1), in five steps.
int CurrentColor(double fraction, bool monochrome);

}  // namespace lobemap
