#pragma once
#include <string>

#include "platform/files.h"

namespace lobemap {
struct Program;

// The common display of the local error handlers: the error sound and a
// one-line alert box with an "OK" button; the answer goes to LastAnswer.
void ShowErrorAlert(Program& p, const std::string& message);

// A hard copy of a graphics screen that could not be written: the alert shows
// on the text screen, then the picture comes back as it was.
void ReportHardCopyFailure(Program& p, FileStatus status);
}  // namespace lobemap
