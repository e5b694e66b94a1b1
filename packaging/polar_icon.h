#pragma once
// The program's icon, drawn by its own plotting code: the diagram of a polar
// plot without the texts around it, on a round black face, scaled down to an
// icon's size with smooth edges.
#include <cstdint>
#include <vector>

#include "platform/pc/canvas.h"
#include "platform/pc/screen_image.h"

namespace lobemap {

struct IconImage {
  Image image;
  std::vector<std::uint8_t> alpha;  // one a pixel, 0 transparent to 255 opaque
};

// `plot` holds a polar plot of one curve in a colour graphics mode; the icon
// keeps its grid and its curve. Throws std::invalid_argument when the plot
// has no grid or `size` is below 16.
IconImage PolarIcon(const Canvas& plot, int size);

}  // namespace lobemap
