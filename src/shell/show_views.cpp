#include "shell/show_views.h"

#include <cstdlib>
#include <optional>

#include "plot/figures_box.h"
#include "plot/pattern_3d_view.h"
#include "plot/structure_view.h"
#include "toolkit/modal_loop.h"

namespace lobemap {

namespace {

// Character cells of drag for one step of 15 degrees.
constexpr int kCellsPerStep = 2;

struct Drag {
  bool Held = false;
  bool Moved = false;
  int Row = 0, Col = 0;  // where the last step was taken
};

// Turns the view by whole steps of the drag since the last one; false when
// the drag has not moved a step yet.
bool DragView(ViewAngles& view, Drag& drag, int row, int col) {
  bool turned = false;
  while (std::abs(col - drag.Col) >= kCellsPerStep) {
    const int step = col > drag.Col ? 1 : -1;
    turned = TurnView(view, step > 0 ? scan::kLeft : scan::kRight, true) || turned;
    drag.Col += step * kCellsPerStep;
  }
  while (std::abs(row - drag.Row) >= kCellsPerStep) {
    const int step = row > drag.Row ? 1 : -1;
    turned = TurnView(view, step > 0 ? scan::kUp : scan::kDown, true) || turned;
    drag.Row += step * kCellsPerStep;
  }
  drag.Moved = drag.Moved || turned;
  return turned;
}

// Runs a view: `draw` draws it afresh for the view, `on_key` takes the other
// keys (upper-cased) and says whether to draw again.
template <typename Draw, typename OnKey>
void RunView(Pc& pc, int graphics_mode, Draw draw, OnKey on_key) {
  BlankTextScreen(pc);
  EnterGraphics(pc, graphics_mode);
  ViewAngles view = kObliqueView;
  const auto redraw = [&] {
    pc.Graphics().Clear();
    draw(view);
  };
  redraw();
  Drag drag;
  RunModal(pc, [&](const UserInput& in) -> std::optional<bool> {
    switch (in.What) {
      case UserInput::Kind::kPress:
        drag = {true, false, in.Row, in.Col};
        return std::nullopt;
      case UserInput::Kind::kDrag:
        if (drag.Held && DragView(view, drag, in.Row, in.Col)) redraw();
        return std::nullopt;
      case UserInput::Kind::kRelease:
        // A click leaves, as on the plots; a drag only turns.
        if (drag.Held && !drag.Moved) return true;
        drag.Held = false;
        return std::nullopt;
      case UserInput::Kind::kKey:
        break;
      default:
        return std::nullopt;
    }
    const Key key = in.Pressed;
    if (!key.IsExtended() && key.Ch == kEsc) return true;
    const int ch = key.Ch >= 'a' && key.Ch <= 'z' ? key.Ch - 32 : key.Ch;
    if (key.IsExtended() ? TurnView(view, key.Scan, true) : on_key(ch, view)) redraw();
    return std::nullopt;
  });
  pc.SetScreenMode(0);
}

}  // namespace

void ShowStructureView(Pc& pc, const PlotContext& context, const HardCopyDone& hard_copy_done) {
  StructureScene scene{context.Structure, context.Solution, context.CurrentFileName, false};
  RunView(
      pc, context.GraphicsMode,
      [&](const ViewAngles& view) { DrawStructureOnto(pc.Graphics(), scene, view); },
      [&](int ch, ViewAngles& view) {
        if (ch == 'P') HardCopy(pc, hard_copy_done);
        if (ch == 'C' && HasCurrents(scene)) {
          scene.ShowCurrents = !scene.ShowCurrents;
          return true;
        }
        return TurnView(view, ch, false);
      });
}

void ShowPattern3dView(Pc& pc, const PlotContext& context, const HardCopyDone& hard_copy_done) {
  const Pattern3dScene scene{context.Solution, context.Structure, context.CurrentFileName};
  std::optional<FiguresBox> box;
  if (context.PlotFigures) box.emplace(*context.PlotFigures, PlotType::kPolar);
  bool box_shown = false;
  RunView(
      pc, context.GraphicsMode,
      [&](const ViewAngles& view) {
        DrawPattern3dOnto(pc.Graphics(), scene, view);
        if (box && box_shown) box->Show(pc.Graphics());
      },
      [&](int ch, ViewAngles& view) {
        if (ch == 'P') HardCopy(pc, hard_copy_done);
        if (ch == 'F' && box) {
          box_shown = !box_shown;
          box->Toggle(pc.Graphics());
          return false;
        }
        return TurnView(view, ch, false);
      });
}

}  // namespace lobemap
