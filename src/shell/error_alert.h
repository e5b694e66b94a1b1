#pragma once
#include <string>

namespace lobemap {
struct Program;

// The common display of the local error handlers: the error sound and a
// one-line alert box with an "OK" button; the answer goes to LastAnswer.
void ShowErrorAlert(Program& p, const std::string& message);
}  // namespace lobemap
