#include "shell/menu_bar.h"

#include <iterator>
#include <utility>

#include "plot/pattern_3d_view.h"
#include "shell/program.h"

namespace lobemap {

namespace {
struct ItemDef {
  MenuId menu;
  int item;
  const char* text;
  int access;
};

constexpr ItemDef kItems[] = {
    {MenuId::kFiles, 0, "Files", 1},
    {MenuId::kFiles, 1, "Plot NEC .OUT File    F7", 11},
    {MenuId::kFiles, 2, "Plot NEC Overlays     F3", 6},
    {MenuId::kFiles, 3, "Create NEC Input File F8", 1},
    {MenuId::kFiles, 4, "Run NEC Input File    F9", 1},
    {MenuId::kFiles, 5, "Save Plot Data        F5", 1},
    {MenuId::kFiles, 6, "Change Directory      F6", 8},
    {MenuId::kFiles, 7, "-", 0},
    {MenuId::kFiles, 8, "Exit              Ctrl-X", 2},
    {MenuId::kPolarization, 0, "Polarization", 1},
    {MenuId::kPolarization, 1, "Horizontal", 1},
    {MenuId::kPolarization, 2, "Vertical", 1},
    {MenuId::kPolarization, 3, "Combined", 1},
    {MenuId::kPlot, 0, "Plot", 2},
    {MenuId::kPlot, 1, "Polar", 1},
    {MenuId::kPlot, 2, "Rectangular", 1},
    {MenuId::kPlot, 3, "3-D Pattern", 1},
    {MenuId::kPlot, 4, "Structure", 1},
    {MenuId::kPlane, 0, "Plane", 3},
    {MenuId::kPlane, 1, "E-Plane", 1},
    {MenuId::kPlane, 2, "H-Plane", 1},
    {MenuId::kMonitor, 0, "Monitor", 1},
    {MenuId::kMonitor, 1, "Color", 1},
    {MenuId::kMonitor, 2, "Monochrome", 1},
    {MenuId::kHelp, 0, "Help", 1},
    {MenuId::kHelp, 1, "About LOBEMAP", 1},
    {MenuId::kHelp, 2, "NEC .OUT Files", 1},
    {MenuId::kHelp, 3, "Creating .NEC Files", 1},
    {MenuId::kHelp, 4, "Plotting Overlays", 1},
    {MenuId::kHelp, 5, "Saving Plots", 1},
};

// Marks item `chosen` of a group of `count` items (nothing when out of range).
void MarkGroup(Program& p, MenuId menu, int count, int chosen) {
  if (chosen < 1 || chosen > count) return;
  for (int i = 1; i <= count; ++i)
    p.tk.SetMenuItemState(Number(menu), i, i == chosen ? ItemState::kChecked : ItemState::kEnabled);
}

// The Polarization menu's items in order.
constexpr Polarization kPolarizationItems[] = {Polarization::kHorizontal, Polarization::kVertical,
                                               Polarization::kTotal};
}  // namespace

void BuildMenuBar(Program& p) {
  const ItemState save_state =
      p.state.CurrentFileName.empty() ? ItemState::kGrey : ItemState::kEnabled;
  p.tk.InitMenus();
  const std::pair<FilesItem, Key> shortcuts[] = {
      {FilesItem::kPlotOut, ExtendedKey(scan::kF7)},
      {FilesItem::kPlotOverlays, ExtendedKey(scan::kF3)},
      {FilesItem::kCreateNec, ExtendedKey(scan::kF8)},
      {FilesItem::kRunNec, ExtendedKey(scan::kF9)},
      {FilesItem::kSavePlotData, ExtendedKey(scan::kF5)},
      {FilesItem::kChangeDirectory, ExtendedKey(scan::kF6)},
      {FilesItem::kExit, CharKey(24)},
  };
  for (const auto& [item, key] : shortcuts) {
    p.tk.SetShortcutKey(Number(MenuId::kFiles), Number(item), key);
  }
  for (const ItemDef& d : kItems) {
    const bool save = d.menu == MenuId::kFiles && d.item == Number(FilesItem::kSavePlotData);
    p.tk.DefineMenuItem(Number(d.menu), d.item, save ? save_state : ItemState::kEnabled, d.text,
                        d.access);
  }
  if (p.state.ColorMonitor) {
    p.tk.SetMenuColors(0, 7, 4, 8, 15, 0, 12);
  } else {
    p.tk.SetMenuColors(0, 7, 15, 8, 7, 0, 15);
  }
  p.tk.LayoutMenuBar();
}

int PolarizationItem(Polarization polarization) {
  for (std::size_t i = 0; i < std::size(kPolarizationItems); ++i) {
    if (kPolarizationItems[i] == polarization) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::optional<Polarization> PolarizationOfItem(int item) {
  if (item < 1 || item > static_cast<int>(std::size(kPolarizationItems))) return std::nullopt;
  return kPolarizationItems[item - 1];
}

void MarkPolarization(Program& p) {
  MarkGroup(p, MenuId::kPolarization, static_cast<int>(std::size(kPolarizationItems)),
            PolarizationItem(p.state.Polarization));
}

bool NecOnShow(const Program& p) {
  const FileKind kind = p.state.FileKind;
  return !p.state.CurrentFileName.empty() &&
         (kind == FileKind::kNecOutput || kind == FileKind::kPlotData) &&
         (p.nec.Offers(CutPlane::Azimuth) || p.nec.Offers(CutPlane::Elevation));
}

bool PlotTypeOffered(const Program& p, PlotType type) {
  if (type != PlotType::kPattern3d && type != PlotType::kStructure) return true;
  if (p.state.FileKind != FileKind::kNecOutput || p.state.CurrentFileName.empty()) return false;
  return type == PlotType::kStructure ? !p.nec.Header.Structure.Empty()
                                      : Why3dNotOffered(p.nec.Facts).empty();
}

void MarkPlotType(Program& p) {
  MarkGroup(p, MenuId::kPlot, 4, static_cast<int>(p.state.PlotType));
  // The views of the antenna need a NEC output file that has what they show.
  for (const PlotType type : {PlotType::kPattern3d, PlotType::kStructure}) {
    if (!PlotTypeOffered(p, type)) {
      p.tk.SetMenuItemState(Number(MenuId::kPlot), static_cast<int>(type), ItemState::kGrey);
    }
  }
}

void MarkPlane(Program& p) {
  const Plane plane = p.pattern.Plane;
  if (plane != Plane::kE && plane != Plane::kH) return;
  MarkGroup(p, MenuId::kPlane, 2, static_cast<int>(plane));
  p.state.PlaneLetter = plane;
  // A NEC output file on show offers only the cuts it has.
  if (!NecOnShow(p)) return;
  if (!p.nec.Offers(CutPlane::Azimuth)) {
    p.tk.SetMenuItemState(Number(MenuId::kPlane), static_cast<int>(Plane::kE), ItemState::kGrey);
  }
  if (!p.nec.Offers(CutPlane::Elevation)) {
    p.tk.SetMenuItemState(Number(MenuId::kPlane), static_cast<int>(Plane::kH), ItemState::kGrey);
  }
}

void MarkMonitor(Program& p) {
  const bool color = p.state.ColorMonitor;
  p.tk.SetMenuItemState(Number(MenuId::kMonitor), Number(MonitorItem::kColor),
                        color ? ItemState::kChecked : ItemState::kEnabled);
  p.tk.SetMenuItemState(Number(MenuId::kMonitor), Number(MonitorItem::kMonochrome),
                        color ? ItemState::kEnabled : ItemState::kChecked);
}

HelpTopic HelpTopicOfMenuItem(int menu, int item) {
  switch (static_cast<MenuId>(menu)) {
    case MenuId::kFiles:
      switch (static_cast<FilesItem>(item)) {
        case FilesItem::kPlotOut:
          return HelpTopic::kNecOutput;
        case FilesItem::kPlotOverlays:
          return HelpTopic::kOverlays;
        case FilesItem::kCreateNec:
          return HelpTopic::kCreatingNec;
        case FilesItem::kRunNec:
          return HelpTopic::kRunningNec;
        case FilesItem::kSavePlotData:
          return HelpTopic::kSaving;
        default:
          return HelpTopic::kUsing;
      }
    case MenuId::kPlot:
      if (item == static_cast<int>(PlotType::kPattern3d) ||
          item == static_cast<int>(PlotType::kStructure)) {
        return HelpTopic::kViews;
      }
      return HelpTopic::kNecOutput;
    case MenuId::kPolarization:
    case MenuId::kPlane:
      return HelpTopic::kNecOutput;
    case MenuId::kHelp:
      if (item >= static_cast<int>(HelpTopic::kUsing) &&
          item <= static_cast<int>(HelpTopic::kSaving))
        return static_cast<HelpTopic>(item);
      return HelpTopic::kUsing;
    default:
      return HelpTopic::kUsing;
  }
}

}  // namespace lobemap
