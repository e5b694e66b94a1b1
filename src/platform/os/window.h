#pragma once
// The window front end lives in a module of its own (it alone needs SDL and
// the libraries behind it), loaded only when a window is opened.
#include <memory>
#include <string>
#include <vector>

#include "platform/pc/front_end.h"

namespace lobemap {

// File name of the module, and the function it exports:
// extern "C" FrontEnd* lobemap_open_window(std::string* error), giving a new
// window front end, or nullptr with the reason in `error`.
inline constexpr const char* kWindowModuleName = "lobemap-window.so";
inline constexpr const char* kWindowEntryName = "lobemap_open_window";

// Where the module is looked for, in order, for a program in `program_directory`:
// beside it (a build tree), then, for an installed program, in the private
// directory of its architecture, ../lib/ARCH/lobemap (as on Debian, where
// ARCH is the architecture the program was built for), and ../lib/lobemap.
std::vector<std::string> WindowModulePaths(const std::string& program_directory);

// Loads the module and opens the window; nullptr (with the reason in `error`)
// when the module cannot be loaded or there is no display.
std::unique_ptr<FrontEnd> OpenWindow(std::string* error);

}  // namespace lobemap
