#pragma once
// The kinds of file the program lists, reads and writes. Plots tell NEC
// output from plot data; the commands above use the rest.
#include <string_view>

namespace lobemap {

enum class FileKind { kNone, kNecOutput, kPlotData, kDesign, kNecInput };

// The extension that names files of a kind: "OUT", "PLD", "INP", "NEC"; empty
// for none.
constexpr std::string_view ExtensionOf(FileKind kind) {
  switch (kind) {
    case FileKind::kNecOutput:
      return "OUT";
    case FileKind::kPlotData:
      return "PLD";
    case FileKind::kDesign:
      return "INP";
    case FileKind::kNecInput:
      return "NEC";
    case FileKind::kNone:
      break;
  }
  return "";
}

}  // namespace lobemap
