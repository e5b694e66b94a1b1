#pragma once
#include <string>

#include "platform/os/files.h"
#include "platform/pc/pc.h"

namespace lobemap {
struct Program;

// The common display of the local error handlers: the error sound and a
// one-line alert box with an "OK" button. True when it was taken with OK,
// false when with Esc (which leaves the command where OK would go on).
bool ShowErrorAlert(Program& p, const std::string& message);

// A hard copy of a graphics screen: the name written becomes the note of the
// menu screen; one that could not be written shows its alert on the text
// screen, then the picture comes back as it was.
void ReportHardCopy(Program& p, const Pc::HardCopyResult& result);
}  // namespace lobemap
