// Writes the program's icon at the sizes asked for, drawn from a NEC output
// file by the program's own polar plot: DIRECTORY/lobemap-SIZE.png.
// Usage: lobemap_icon FILE.OUT DIRECTORY SIZE...
#include <cstdio>
#include <stdexcept>
#include <string>

#include "cli/cli_error.h"
#include "cli/pattern_input.h"
#include "platform/os/files.h"
#include "platform/png/png_file.h"
#include "plot/polar_plot.h"
#include "polar_icon.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: lobemap_icon FILE.OUT DIRECTORY SIZE...\n");
    return 2;
  }
  try {
    lobemap::Files files;
    lobemap::PatternSet set;
    lobemap::PlotContext context;
    lobemap::LoadNecOutput(files, argv[1], lobemap::Polarization::kTotal, {}, set, context);
    lobemap::Canvas canvas(12);
    lobemap::DrawPolarPlotOnto(canvas, set, context);
    for (int i = 3; i < argc; ++i) {
      const lobemap::IconImage icon = lobemap::PolarIcon(canvas, std::stoi(argv[i]));
      const std::string path = std::string(argv[2]) + "/lobemap-" + argv[i] + ".png";
      if (!lobemap::WritePngWithAlpha(files, path, icon.image, icon.alpha)) {
        std::fprintf(stderr, "lobemap_icon: %s: cannot be written\n", path.c_str());
        return 1;
      }
    }
  } catch (const lobemap::ProgramExit& e) {
    std::fprintf(stderr, "lobemap_icon: %s\n", e.Message.c_str());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "lobemap_icon: %s\n", e.what());
    return 1;
  }
  return 0;
}
