#pragma once
// The files a command reads, named as the user gave them.
#include <memory>
#include <string>

#include "platform/os/byte_source.h"
#include "platform/os/files.h"

namespace lobemap {

// Opens `path` for reading; a missing or unreadable file is a FileError.
std::unique_ptr<ByteSource> OpenInput(const Files& files, const std::string& path);

// The name a file is listed and labelled by: its path without directories.
std::string BaseName(const std::string& path);

// Whether the name ends in ".PLD", in any case.
bool IsPlotDataName(const std::string& path);

}  // namespace lobemap
