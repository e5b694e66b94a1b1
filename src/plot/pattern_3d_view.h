#pragma once
// The whole radiation pattern of a solution printed as a 3-D grid (theta
// and phi both vary): the gain surface as a wire mesh along the grid's theta
// and phi lines, its radius on the polar plot's scale (normalised to the
// maximum, 10 dB dividing it by 1.8), coloured by gain band, the maximum
// marked, the structure small at the centre; over ground the upper half
// space with the ground grid.
#include <string>

#include "necout/nec_output.h"
#include "platform/pc/canvas.h"
#include "plot/view_3d.h"

namespace lobemap {

// Why the solution offers no 3-D view; empty when it does.
std::string Why3dNotOffered(const Solution& solution);

struct Pattern3dScene {
  const lobemap::Solution* Solution = nullptr;
  const lobemap::Structure* Structure = nullptr;  // may be empty
  std::string FileName;
};

// The solution must offer a 3-D view.
void DrawPattern3dOnto(Canvas& canvas, const Pattern3dScene& scene, const ViewAngles& view);

// Colour of a gain `depth` dB below the maximum: 0-3, 3-10, 10-20, 20-30, deeper.
int GainBandColor(double depth, bool monochrome);

}  // namespace lobemap
