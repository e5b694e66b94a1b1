#pragma once
// The program-wide variables: options, colours, display, files and directory,
// and the status values commands hand each other.
#include <array>
#include <optional>
#include <string>

#include "necout/figures.h"

namespace lobemap {

// How picking and reading a file ended (the program's status numbers).
enum class LoadStatus : int {
  kCancelled = 0,
  kChangeDirectory = 1,
  kDeclined = 2,
  kNothingRead = 3,
  kLoaded = 9
};

struct ProgramState {
  // Options.
  std::string Polarization = "C";  // "H", "V" or "C": gain column read from NEC output
  int PlotType = 1;                // 1 polar, 2 rectangular
  std::string PlaneLetter = "E";   // mirrors PatternSet::Plane ("E" or "H")
  bool ColorMonitor = true;

  // Colours of the menu screen.
  int ScreenFore = 15, ScreenBack = 1, ScreenAccent = 4;

  // Display.
  int AdapterType = 5;
  int AdapterClass = 3;
  int GraphicsMode = 0;

  // Files and directory.
  std::string CurrentFileName;
  std::string FileKind;
  std::string CurrentDrive;
  std::string CurrentDirectory;
  std::string FullDirectory;
  std::array<std::string, 101> FileList{};  // entries 1..100
  // The figures of the plotted NEC output frequency (none for overlays).
  std::optional<Figures> PlotFigures;

  // Command status.
  lobemap::LoadStatus LoadStatus = lobemap::LoadStatus::kCancelled;
  int HelpContext = 0;
  int LastAnswer = 0;
  bool ExitRequested = false;
};

// Character sets of the prompts.
inline constexpr char kQuoteChar = '"';
inline constexpr char kEscapeChar = 27;
inline constexpr const char* kNumberChars = "0123456789.-";
inline constexpr const char* kFileNameChars =
    "0123456789-(){}@#$%^&!_~abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// AdapterClass of an adapter type: 0 monochrome text, 1 Hercules or CGA, 2 EGA, 3 VGA.
int AdapterClassOf(int adapter_type);
// The graphics mode of the plots for an adapter class and monitor (unchanged
// `current` for class 0).
int GraphicsModeFor(int adapter_class, bool color_monitor, int current);

}  // namespace lobemap
