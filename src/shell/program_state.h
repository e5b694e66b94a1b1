#pragma once
// The program-wide variables: options, colours, display, files and directory,
// and what a command leaves for the menu screen and the help.
#include <array>
#include <optional>
#include <string>

#include "core/plane.h"
#include "necout/figures.h"
#include "necout/polarization.h"
#include "platform/os/configuration.h"
#include "plot/plot_setup.h"
#include "shell/help_topic.h"

namespace lobemap {

// What an adapter can draw, numbered as the program numbers it.
enum class AdapterClass : int { kMonoText = 0, kHerculesOrCga = 1, kEga = 2, kVga = 3 };

struct ProgramState {
  // Options.
  lobemap::Polarization Polarization = lobemap::Polarization::kTotal;
  lobemap::PlotType PlotType = lobemap::PlotType::kPolar;
  // The plane of the deck's pattern card. MarkPlane copies PatternSet::Plane
  // here, the NEC input dialogue sets it alone; empty while a file is picked.
  std::optional<lobemap::Plane> PlaneLetter = lobemap::Plane::kE;
  bool ColorMonitor = true;

  // Colours of the menu screen.
  int ScreenFore = 15, ScreenBack = 1, ScreenAccent = 4;

  // Display.
  lobemap::AdapterType AdapterType = lobemap::AdapterType::kVga;
  lobemap::AdapterClass AdapterClass = lobemap::AdapterClass::kVga;
  int GraphicsMode = 0;

  // Files and directory.
  std::string CurrentFileName;
  lobemap::FileKind FileKind = lobemap::FileKind::kNone;
  std::string CurrentDrive;
  std::string CurrentDirectory;
  std::string FullDirectory;
  std::array<std::string, 101> FileList{};  // entries 1..100
  // The figures of the plotted NEC output frequency (none for overlays).
  std::optional<Figures> PlotFigures;
  // The reference of every SWR the program shows, asked for on the sweep and
  // Smith charts.
  double Z0Ohms = kDefaultZ0Ohms;

  // What a command leaves for the menu screen and the help.
  // A line for the menu screen the command returns to (the file it wrote);
  // shown once.
  std::string Note;
  HelpTopic HelpContext = HelpTopic::kNone;
};

// Character sets of the prompts.
inline constexpr char kQuoteChar = '"';
inline constexpr char kEscapeChar = 27;
inline constexpr const char* kFileNameChars =
    "0123456789-(){}@#$%^&!_~abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

AdapterClass AdapterClassOf(AdapterType adapter_type);
// The graphics mode of the plots for an adapter class and monitor (unchanged
// `current` for monochrome text).
int GraphicsModeFor(AdapterClass adapter_class, bool color_monitor, int current);

}  // namespace lobemap
