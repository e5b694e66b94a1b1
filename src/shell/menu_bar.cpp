#include "shell/menu_bar.h"

#include <optional>
#include <vector>

#include "plot/pattern_3d_view.h"
#include "shell/program.h"

namespace lobemap {

namespace {
// One line of the menu bar: where it sits, its text and access letter, what
// it stands for (a MenuCommand, or a title's MenuId) and its short-cut key.
struct ItemDef {
  int menu, item;
  const char* text;
  int access;
  ItemCommand command;
  std::optional<Key> shortcut;
};

std::vector<ItemDef> MenuItems() {
  using F = FilesCommand;
  auto c = [](MenuCommand command) { return ItemCommand(command); };
  return {
      {1, 0, "Files", 1, MenuId::kFiles, {}},
      {1, 1, "Plot NEC .OUT File    F7", 11, c(F::kPlotOut), ExtendedKey(scan::kF7)},
      {1, 2, "Plot NEC Overlays     F3", 6, c(F::kPlotOverlays), ExtendedKey(scan::kF3)},
      {1, 3, "Create NEC Input File F8", 1, c(F::kCreateNec), ExtendedKey(scan::kF8)},
      {1, 4, "Run NEC Input File    F9", 1, c(F::kRunNec), ExtendedKey(scan::kF9)},
      {1, 5, "Save Plot Data        F5", 1, c(F::kSavePlotData), ExtendedKey(scan::kF5)},
      {1, 6, "Change Directory      F6", 8, c(F::kChangeDirectory), ExtendedKey(scan::kF6)},
      {1, 7, "-", 0, {}, {}},
      {1, 8, "Exit              Ctrl-X", 2, c(F::kExit), CharKey(24)},
      {2, 0, "Polarization", 1, MenuId::kPolarization, {}},
      {2, 1, "Horizontal", 1, c(Polarization::kHorizontal), {}},
      {2, 2, "Vertical", 1, c(Polarization::kVertical), {}},
      {2, 3, "Combined", 1, c(Polarization::kTotal), {}},
      {3, 0, "Plot", 2, MenuId::kPlot, {}},
      {3, 1, "Polar", 1, c(PlotType::kPolar), {}},
      {3, 2, "Rectangular", 1, c(PlotType::kRectangular), {}},
      {3, 3, "3-D Pattern", 1, c(PlotType::kPattern3d), {}},
      {3, 4, "Structure", 1, c(PlotType::kStructure), {}},
      {4, 0, "Plane", 3, MenuId::kPlane, {}},
      {4, 1, "E-Plane", 1, c(Plane::kE), {}},
      {4, 2, "H-Plane", 1, c(Plane::kH), {}},
      {5, 0, "Monitor", 1, MenuId::kMonitor, {}},
      {5, 1, "Color", 1, c(MonitorChoice::kColor), {}},
      {5, 2, "Monochrome", 1, c(MonitorChoice::kMonochrome), {}},
      {6, 0, "Help", 1, MenuId::kHelp, {}},
      {6, 1, "About LOBEMAP", 1, c(HelpTopic::kUsing), {}},
      {6, 2, "NEC .OUT Files", 1, c(HelpTopic::kNecOutput), {}},
      {6, 3, "Creating .NEC Files", 1, c(HelpTopic::kCreatingNec), {}},
      {6, 4, "Plotting Overlays", 1, c(HelpTopic::kOverlays), {}},
      {6, 5, "Saving Plots", 1, c(HelpTopic::kSaving), {}},
  };
}

// Checks the item of `chosen` among the items of `group`.
template <typename Option, std::size_t N>
void MarkGroup(Program& p, const Option (&group)[N], Option chosen) {
  for (const Option option : group)
    p.tk.SetCommandState(MenuCommand(option),
                         option == chosen ? ItemState::kChecked : ItemState::kEnabled);
}

constexpr Polarization kPolarizations[] = {Polarization::kHorizontal, Polarization::kVertical,
                                           Polarization::kTotal};
constexpr PlotType kPlotTypes[] = {PlotType::kPolar, PlotType::kRectangular, PlotType::kPattern3d,
                                   PlotType::kStructure};
constexpr Plane kPlanes[] = {Plane::kE, Plane::kH};
constexpr MonitorChoice kMonitors[] = {MonitorChoice::kColor, MonitorChoice::kMonochrome};
}  // namespace

void BuildMenuBar(Program& p) {
  const ItemState save_state =
      p.state.CurrentFileName.empty() ? ItemState::kGrey : ItemState::kEnabled;
  p.tk.InitMenus();
  for (const ItemDef& d : MenuItems()) {
    if (d.shortcut) p.tk.SetShortcutKey(d.menu, d.item, *d.shortcut);
  }
  for (const ItemDef& d : MenuItems()) {
    const bool save = d.command.As<MenuCommand>() == MenuCommand(FilesCommand::kSavePlotData);
    p.tk.DefineMenuItem(d.menu, d.item, save ? save_state : ItemState::kEnabled, d.text, d.access,
                        d.command);
  }
  if (p.state.ColorMonitor) {
    p.tk.SetMenuColors(0, 7, 4, 8, 15, 0, 12);
  } else {
    p.tk.SetMenuColors(0, 7, 15, 8, 7, 0, 15);
  }
  p.tk.LayoutMenuBar();
}

void MarkPolarization(Program& p) { MarkGroup(p, kPolarizations, p.state.Polarization); }

bool NecOnShow(const Program& p) {
  const FileKind kind = p.state.FileKind;
  return !p.state.CurrentFileName.empty() &&
         (kind == FileKind::kNecOutput || kind == FileKind::kPlotData) &&
         (p.nec.Offers(Plane::kE) || p.nec.Offers(Plane::kH));
}

bool PlotTypeOffered(const Program& p, PlotType type) {
  if (type != PlotType::kPattern3d && type != PlotType::kStructure) return true;
  if (p.state.FileKind != FileKind::kNecOutput || p.state.CurrentFileName.empty()) return false;
  return type == PlotType::kStructure ? !p.nec.Header.Structure.Empty()
                                      : Why3dNotOffered(p.nec.Facts).empty();
}

void MarkPlotType(Program& p) {
  MarkGroup(p, kPlotTypes, p.state.PlotType);
  // The views of the antenna need a NEC output file that has what they show.
  for (const PlotType type : {PlotType::kPattern3d, PlotType::kStructure}) {
    if (!PlotTypeOffered(p, type)) p.tk.SetCommandState(MenuCommand(type), ItemState::kGrey);
  }
}

void MarkPlane(Program& p) {
  const Plane plane = p.pattern.Plane;
  if (plane != Plane::kE && plane != Plane::kH) return;
  MarkGroup(p, kPlanes, plane);
  p.state.PlaneLetter = plane;
  // A NEC output file on show offers only the cuts it has.
  if (!NecOnShow(p)) return;
  if (!p.nec.Offers(Plane::kE)) p.tk.SetCommandState(MenuCommand(Plane::kE), ItemState::kGrey);
  if (!p.nec.Offers(Plane::kH)) p.tk.SetCommandState(MenuCommand(Plane::kH), ItemState::kGrey);
}

void MarkMonitor(Program& p) {
  MarkGroup(p, kMonitors,
            p.state.ColorMonitor ? MonitorChoice::kColor : MonitorChoice::kMonochrome);
}

HelpTopic HelpTopicOf(const MenuCommand& command) {
  if (const auto* files = std::get_if<FilesCommand>(&command)) {
    switch (*files) {
      case FilesCommand::kPlotOut:
        return HelpTopic::kNecOutput;
      case FilesCommand::kPlotOverlays:
        return HelpTopic::kOverlays;
      case FilesCommand::kCreateNec:
        return HelpTopic::kCreatingNec;
      case FilesCommand::kRunNec:
        return HelpTopic::kRunningNec;
      case FilesCommand::kSavePlotData:
        return HelpTopic::kSaving;
      default:
        return HelpTopic::kUsing;
    }
  }
  if (const auto* type = std::get_if<PlotType>(&command)) {
    const bool view = *type == PlotType::kPattern3d || *type == PlotType::kStructure;
    return view ? HelpTopic::kViews : HelpTopic::kNecOutput;
  }
  if (std::holds_alternative<Polarization>(command) || std::holds_alternative<Plane>(command))
    return HelpTopic::kNecOutput;
  if (const auto* topic = std::get_if<HelpTopic>(&command)) return *topic;
  return HelpTopic::kUsing;
}

HelpTopic HelpTopicOf(MenuId menu) {
  switch (menu) {
    case MenuId::kPolarization:
    case MenuId::kPlot:
    case MenuId::kPlane:
      return HelpTopic::kNecOutput;
    default:
      return HelpTopic::kUsing;
  }
}

}  // namespace lobemap
