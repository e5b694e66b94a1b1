#pragma once
// The output-file name prompt and the writer shared by the NEC deck and the
// plot data file: overwrite question, atomic write, the writing error alerts.
#include <cstddef>
#include <functional>
#include <string>

namespace lobemap {
struct Program;

// The bytes to write, produced only once the name is settled. May throw
// RunTimeError; the writer reports it like a failed write.
using OutputText = std::function<std::string()>;

// Asks for a name for the current FileKind (NEC input or plot data), proposing the
// current file name without its extension, then saves unless Esc is pressed.
void AskOutputName(Program& p, const OutputText& text);

// The name the prompt proposes for the file `current`: its name without the
// extension, at most `longest` characters, each character the prompt does not
// take (a blank, a letter outside ASCII) given as one "_", so that the
// proposal is always a name Enter accepts.
std::string ProposedOutputName(const std::string& current, std::size_t longest);

// Asks whether the existing file `name` may be replaced; true for YES.
bool ConfirmOverwrite(Program& p, const std::string& name);

// Writes `name` (with extension, no directory) in the current directory,
// asking first when a file of that name exists. Errors are shown, not thrown;
// true when the file was written.
bool SaveOutputFile(Program& p, const std::string& name, const OutputText& text);

}  // namespace lobemap
