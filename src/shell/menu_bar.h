#pragma once
#include <variant>

#include "core/plane.h"
#include "necout/polarization.h"
#include "plot/plot_setup.h"
#include "shell/help_topic.h"

namespace lobemap {
struct Program;

// The commands of the Files menu.
enum class FilesCommand {
  kPlotOut,
  kPlotOverlays,
  kCreateNec,
  kRunNec,
  kSavePlotData,
  kChangeDirectory,
  kExit
};
// The monitor the Monitor menu sets.
enum class MonitorChoice { kColor, kMonochrome };
// What a menu item does: a command of the Files menu, the option it sets
// (polarization, plot type, plane, monitor), or the help screen it shows.
// The menu bar hands it back when the item is chosen.
using MenuCommand =
    std::variant<FilesCommand, Polarization, PlotType, Plane, MonitorChoice, HelpTopic>;
// The menus of the bar; a title stands for its menu.
enum class MenuId { kFiles, kPolarization, kPlot, kPlane, kMonitor, kHelp };

// The help of a menu item: the command's topic, the plot's for the options
// that shape a plot, the general help otherwise. And the help of a title.
HelpTopic HelpTopicOf(const MenuCommand& command);
HelpTopic HelpTopicOf(MenuId menu);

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
