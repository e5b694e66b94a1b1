/*
 * Defines the menu bar from one table of items and keeps its check marks and grey items in step
 * with the program state. BuildMenuBar resets the toolkit's menus and defines every item from
 * MenuItems. The Mark functions then check the chosen option of each group and grey the plot types
 * and planes the loaded file cannot give. PlotTypeOffered and NecOnShow make those choices and
 * also gate the option commands. HelpTopicOf maps an item or a title to the help topic it shows.
 */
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
  // Menus count from 1 along the bar; Item 0 is the menu's title and its items count from 1.
  int Menu, Item;
  const char* Text;
  // The access letter's place in Text, counted from 1, so 8 in "Change Directory" is the D; 0 for
  // the separator, which also has no command.
  int Access;
  ItemCommand Command;
  std::optional<Key> Shortcut;
};

// Builds a fresh table on each call; BuildMenuBar walks it twice.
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
  // Every item of the group is set, so an item greyed by an earlier call comes back enabled unless
  // the caller greys it again afterwards.
  for (const Option option : group)
    p.Tk.SetCommandState(MenuCommand(option),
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
  // Save Plot Data is grey while no file name is current; every other item starts enabled.
  const ItemState save_state =
      p.State.CurrentFileName.empty() ? ItemState::kGrey : ItemState::kEnabled;
  // Clears the menus first, so a rebuild drops the check marks; StartUp marks the groups again
  // after building.
  p.Tk.InitMenus();
  for (const ItemDef& d : MenuItems()) {
    if (d.Shortcut) p.Tk.SetShortcutKey(d.Menu, d.Item, *d.Shortcut);
  }
  for (const ItemDef& d : MenuItems()) {
    const bool save = d.Command.As<MenuCommand>() == MenuCommand(FilesCommand::kSavePlotData);
    p.Tk.DefineMenuItem(d.Menu, d.Item, save ? save_state : ItemState::kEnabled, d.Text, d.Access,
                        d.Command);
  }
  // The colour set follows the monitor choice; the bar is laid out only after all items and
  // colours are defined.
  if (p.State.ColorMonitor) {
    p.Tk.SetMenuColors(0, 7, 4, 8, 15, 0, 12);
  } else {
    p.Tk.SetMenuColors(0, 7, 15, 8, 7, 0, 15);
  }
  p.Tk.LayoutMenuBar();
}

void MarkPolarization(Program& p) { MarkGroup(p, kPolarizations, p.State.Polarization); }

// True only when all three hold: a file is loaded, it is NEC output or plot data, and the NEC
// record offers an E or H cut.
bool NecOnShow(const Program& p) {
  const FileKind kind = p.State.FileKind;
  return !p.State.CurrentFileName.empty() &&
         (kind == FileKind::kNecOutput || kind == FileKind::kPlotData) &&
         (p.Nec.Offers(Plane::kE) || p.Nec.Offers(Plane::kH));
}

bool PlotTypeOffered(const Program& p, PlotType type) {
  // Polar and Rectangular are always offered; Structure needs a non-empty structure and 3-D
  // Pattern needs Why3dNotOffered to find no reason, both from a loaded NEC output file.
  if (type != PlotType::kPattern3d && type != PlotType::kStructure) return true;
  if (p.State.FileKind != FileKind::kNecOutput || p.State.CurrentFileName.empty()) return false;
  return type == PlotType::kStructure ? !p.Nec.Header.Structure.Empty()
                                      : Why3dNotOffered(p.Nec.Facts).empty();
}

void MarkPlotType(Program& p) {
  // Runs before the loop below, since MarkGroup enables every unchecked item.
  MarkGroup(p, kPlotTypes, p.State.PlotType);
  // The views of the antenna need a NEC output file that has what they show.
  for (const PlotType type : {PlotType::kPattern3d, PlotType::kStructure}) {
    if (!PlotTypeOffered(p, type)) p.Tk.SetCommandState(MenuCommand(type), ItemState::kGrey);
  }
}

void MarkPlane(Program& p) {
  const Plane plane = p.Pattern.Plane;
  // Any other plane leaves the marks and PlaneLetter as they were.
  if (plane != Plane::kE && plane != Plane::kH) return;
  MarkGroup(p, kPlanes, plane);
  p.State.PlaneLetter = plane;
  // A NEC output file on show offers only the cuts it has.
  if (!NecOnShow(p)) return;
  // Greying follows MarkGroup, which enabled both; a file with only an H cut leaves E-Plane grey.
  if (!p.Nec.Offers(Plane::kE)) p.Tk.SetCommandState(MenuCommand(Plane::kE), ItemState::kGrey);
  if (!p.Nec.Offers(Plane::kH)) p.Tk.SetCommandState(MenuCommand(Plane::kH), ItemState::kGrey);
}

void MarkMonitor(Program& p) {
  MarkGroup(p, kMonitors,
            p.State.ColorMonitor ? MonitorChoice::kColor : MonitorChoice::kMonochrome);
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
      // Change Directory and Exit have no topic of their own and give the general help.
      default:
        return HelpTopic::kUsing;
    }
  }
  if (const auto* type = std::get_if<PlotType>(&command)) {
    // 3-D Pattern and Structure give the views help; Polar and Rectangular give the NEC output
    // help.
    const bool view = *type == PlotType::kPattern3d || *type == PlotType::kStructure;
    return view ? HelpTopic::kViews : HelpTopic::kNecOutput;
  }
  if (std::holds_alternative<Polarization>(command) || std::holds_alternative<Plane>(command))
    return HelpTopic::kNecOutput;
  if (const auto* topic = std::get_if<HelpTopic>(&command)) return *topic;
  return HelpTopic::kUsing;
}

HelpTopic HelpTopicOf(MenuId menu) {
  // The three menus that shape a plot share the NEC output help; Files, Monitor and Help give the
  // general help.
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
