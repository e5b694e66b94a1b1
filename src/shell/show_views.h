#pragma once
// The structure and 3-D pattern views on the PC's graphics screen: drawn,
// then turned and zoomed by keys and by dragging with the mouse until Esc or
// a click leaves them.
#include "platform/pc/pc.h"
#include "plot/plot_setup.h"
#include "shell/show_plot.h"

namespace lobemap {

// Keys of both: the arrows turn by 15 degrees, + and - zoom, Home resets,
// T S F pick top, side and front (on the 3-D view F shows the figures box
// instead, as on the plots), P makes a hard copy; C colours the structure
// by current. Dragging turns the view, 15 degrees for every two character
// cells. The context must hold the solution (and the structure).
void ShowStructureView(Pc& pc, const PlotContext& context, const HardCopyDone& hard_copy_done);
void ShowPattern3dView(Pc& pc, const PlotContext& context, const HardCopyDone& hard_copy_done);

}  // namespace lobemap
