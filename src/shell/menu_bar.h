#pragma once
namespace lobemap {
struct Program;

// Menu numbers and item numbers of the bar.
namespace menu {
constexpr int kFiles = 1, kPolarization = 2, kPlot = 3, kPlane = 4, kMonitor = 5, kHelp = 6;
constexpr int kPlotOut = 1, kPlotOverlays = 2, kCreateNec = 3, kRunNec = 4, kSavePlotData = 5,
              kChangeDirectory = 6, kSeparator = 7, kExit = 8;
}  // namespace menu

// Defines the whole menu bar from scratch (every state reset).
void BuildMenuBar(Program& p);
// Check marks of the option groups, from the program state.
void MarkPolarization(Program& p);
void MarkPlotType(Program& p);
void MarkPlane(Program& p);
}  // namespace lobemap
