#include "shell/menu_bar.h"

#include "shell/program.h"

namespace lobemap {

namespace {
struct ItemDef {
  int menu, item;
  const char* text;
  int access;
};

constexpr ItemDef kItems[] = {
    {1, 0, "Files", 1},
    {1, 1, "Plot NEC .OUT File    F7", 11},
    {1, 2, "Plot NEC Overlays     F3", 6},
    {1, 3, "Create NEC Input File F8", 1},
    {1, 4, "Run NEC Input File    F9", 1},
    {1, 5, "Save Plot Data        F5", 1},
    {1, 6, "Change Directory      F6", 8},
    {1, 7, "-", 0},
    {1, 8, "Exit              Ctrl-X", 2},
    {2, 0, "Polarization", 1},
    {2, 1, "Horizontal", 1},
    {2, 2, "Vertical", 1},
    {2, 3, "Combined", 1},
    {3, 0, "Plot", 2},
    {3, 1, "Polar", 1},
    {3, 2, "Rectangular", 1},
    {4, 0, "Plane", 3},
    {4, 1, "E-Plane", 1},
    {4, 2, "H-Plane", 1},
    {5, 0, "Monitor", 1},
    {5, 1, "Color", 1},
    {5, 2, "Monochrome", 1},
    {6, 0, "Help", 1},
    {6, 1, "About LOBEMAP", 1},
    {6, 2, "NEC .OUT Files", 1},
    {6, 3, "Creating .NEC Files", 1},
    {6, 4, "Plotting Overlays", 1},
    {6, 5, "Saving Plots", 1},
};

// Marks item `chosen` of a group of `count` items (nothing when out of range).
void MarkGroup(Program& p, int menu_number, int count, int chosen) {
  if (chosen < 1 || chosen > count) return;
  for (int i = 1; i <= count; ++i)
    p.tk.SetMenuItemState(menu_number, i, i == chosen ? kItemChecked : kItemEnabled);
}
}  // namespace

void BuildMenuBar(Program& p) {
  const int save_state = p.state.CurrentFileName.empty() ? kItemGrey : kItemEnabled;
  p.tk.InitMenus();
  p.tk.SetShortcutKey(menu::kFiles, menu::kPlotOut, ExtendedKey(scan::kF7));
  p.tk.SetShortcutKey(menu::kFiles, menu::kPlotOverlays, ExtendedKey(scan::kF3));
  p.tk.SetShortcutKey(menu::kFiles, menu::kCreateNec, ExtendedKey(scan::kF8));
  p.tk.SetShortcutKey(menu::kFiles, menu::kRunNec, ExtendedKey(scan::kF9));
  p.tk.SetShortcutKey(menu::kFiles, menu::kSavePlotData, ExtendedKey(scan::kF5));
  p.tk.SetShortcutKey(menu::kFiles, menu::kChangeDirectory, ExtendedKey(scan::kF6));
  p.tk.SetShortcutKey(menu::kFiles, menu::kExit, CharKey(24));
  for (const ItemDef& d : kItems) {
    const bool save = d.menu == menu::kFiles && d.item == menu::kSavePlotData;
    p.tk.DefineMenuItem(d.menu, d.item, save ? save_state : kItemEnabled, d.text, d.access);
  }
  if (p.state.ColorMonitor) {
    p.tk.SetMenuColors(0, 7, 4, 8, 15, 0, 12);
  } else {
    p.tk.SetMenuColors(0, 7, 15, 8, 7, 0, 15);
  }
  p.tk.LayoutMenuBar();
}

void MarkPolarization(Program& p) {
  const std::string& pol = p.state.Polarization;
  MarkGroup(p, menu::kPolarization, 3, pol == "H" ? 1 : pol == "V" ? 2 : pol == "C" ? 3 : 0);
}

void MarkPlotType(Program& p) { MarkGroup(p, menu::kPlot, 2, static_cast<int>(p.state.PlotType)); }

void MarkPlane(Program& p) {
  const int plane = p.pattern.Plane;
  if (plane != 1 && plane != 2) return;
  MarkGroup(p, menu::kPlane, 2, plane);
  p.state.PlaneLetter.assign(1, plane == 1 ? 'E' : 'H');
}

}  // namespace lobemap
