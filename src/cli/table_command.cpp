/*
 * Prints the figures of every frequency block of a NEC output file, computed against a reference
 * impedance, as a text table, CSV or Touchstone one-port text. RunTableCommand first checks the
 * options and the impedance, then reads the whole sweep, then picks one of the three formats.
 */
#include "cli/table_command.h"

#include <optional>
#include <utility>

#include "cli/arguments.h"
#include "cli/cli_error.h"
#include "cli/input_file.h"
#include "cli/option_number.h"
#include "necout/figures_text.h"
#include "necout/sweep_figures.h"

namespace lobemap {

// Zero, a negative number and text that is not a number are refused; the !(x > 0) form also
// refuses NaN.
double Z0Option(const std::optional<std::string>& value) {
  if (!value) return kDefaultZ0Ohms;
  const std::optional<double> ohms = DecimalNumber(*value);
  if (!ohms || !(*ohms > 0)) {
    throw UsageError("--z0: '" + *value + "' is not a number of ohms above 0");
  }
  return *ohms;
}

std::vector<Figures> ReadSweepFigures(const Files& files, const std::string& path, double z0_ohms) {
  // The first open reports a file that cannot be opened; a second pass, when
  // one is needed, opens it again.
  auto first = OpenInput(files, path);
  // The first call hands over the source that is already open; any later pass opens the file
  // again.
  Result<std::vector<Figures>> read = FiguresOfEverySolution(
      [&]() -> std::unique_ptr<ByteSource> {
        if (first) return std::move(first);
        return files.OpenRead(path);
      },
      z0_ohms);
  if (!read) throw FileError(path, "cannot be read as NEC output (" + read.Why() + ")");
  return std::move(*read);
}

void RunTableCommand(const std::vector<std::string>& args, const Files& files, std::ostream& out) {
  const Arguments a(args, {{"--z0", true}, {"--csv"}, {"--s1p"}});
  if (a.Names().size() != 1) throw UsageError("table takes one NEC output file");
  // Only one output format can be chosen; with neither option, the text table is printed.
  if (a.Has("--csv") && a.Has("--s1p")) throw UsageError("--csv and --s1p exclude each other");
  const double z0 = Z0Option(a.Value("--z0"));
  const std::string& path = a.Names()[0];
  const std::vector<Figures> sweep = ReadSweepFigures(files, path, z0);
  if (a.Has("--csv")) {
    out << FiguresCsvText(sweep);
  } else if (a.Has("--s1p")) {
    out << TouchstoneText(sweep, z0, BaseName(path));
  } else {
    out << FiguresTableText(sweep);
  }
}

}  // namespace lobemap
