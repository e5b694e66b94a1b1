// The entry point of the window module: the program loads this module only
// when it opens a window, so the command line never maps SDL.
#include <memory>
#include <string>

#include "platform/os/window.h"
#include "platform/sdl/sdl_front_end.h"

// Its name is kWindowEntryName.
extern "C" lobemap::FrontEnd* lobemap_open_window(std::string* error) {
  return lobemap::SdlFrontEnd::Create(error).release();
}
