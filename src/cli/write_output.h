#pragma once
// Writes the file a command produces, replacing any file of that name in one
// step; a failure is thrown as FileError naming the file and the reason.
#include <string>
#include <string_view>

#include "platform/os/files.h"
#include "platform/pc/canvas.h"

namespace lobemap {

void WriteOutput(Files& files, const std::string& path, std::string_view bytes);
// The graphics screen as a PNG file, in the shape the screen is seen in.
void WriteCanvas(Files& files, const std::string& path, const Canvas& canvas);

}  // namespace lobemap
