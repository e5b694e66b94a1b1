#pragma once
#include <optional>

#include "necout/polarization.h"
#include "plot/plot_setup.h"
#include "shell/help_topic.h"

namespace lobemap {
struct Program;

// The menus of the bar, numbered as the toolkit numbers them.
enum class MenuId : int {
  kFiles = 1,
  kPolarization = 2,
  kPlot = 3,
  kPlane = 4,
  kMonitor = 5,
  kHelp = 6
};
// The items of the Files and Monitor menus. The Plot menu numbers its items
// as PlotType, the Plane menu as Plane, the Help menu as HelpTopic.
enum class FilesItem : int {
  kPlotOut = 1,
  kPlotOverlays = 2,
  kCreateNec = 3,
  kRunNec = 4,
  kSavePlotData = 5,
  kChangeDirectory = 6,
  kSeparator = 7,
  kExit = 8
};
enum class MonitorItem : int { kColor = 1, kMonochrome = 2 };

// The toolkit's number of a menu or an item.
constexpr int Number(MenuId menu) { return static_cast<int>(menu); }
constexpr int Number(FilesItem item) { return static_cast<int>(item); }
constexpr int Number(MonitorItem item) { return static_cast<int>(item); }

// The item of the Polarization menu that stands for a polarization, and back
// (none for an item outside the menu).
int PolarizationItem(Polarization polarization);
std::optional<Polarization> PolarizationOfItem(int item);

// The help of a menu item (item 0: of the menu's title): the command's topic,
// the plot's for the options that shape a plot, the general help otherwise.
HelpTopic HelpTopicOfMenuItem(int menu, int item);

// Defines the whole menu bar from scratch (every state reset).
void BuildMenuBar(Program& p);
// Check marks of the option groups, from the program state.
void MarkPolarization(Program& p);
// The 3-D Pattern and Structure items are grey unless the NEC output file
// plotted last has a 3-D grid or a structure.
void MarkPlotType(Program& p);
bool PlotTypeOffered(const Program& p, PlotType type);
// Whether the pattern on show was read from a NEC output file (Save Plot
// Data leaves it on show), so that the Plane and Polarization menus act on it.
bool NecOnShow(const Program& p);
void MarkPlane(Program& p);
void MarkMonitor(Program& p);
}  // namespace lobemap
