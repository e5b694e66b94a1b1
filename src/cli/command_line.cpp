/*
 * Dispatches a command-line call: the first word picks the command, and the rest go to its runner.
 * Every refusal leaves as an exception that is caught here. A ProgramExit gives its own status. A
 * RunTimeError from a command gives status 1 and names the command. Either way err gets exactly
 * one line starting with "lobemap: ". Success is reported only after standard output has been
 * flushed.
 */
#include "cli/command_line.h"

#include "cli/cli_error.h"
#include "cli/deck_command.h"
#include "cli/info_command.h"
#include "cli/pld_command.h"
#include "cli/render_command.h"
#include "cli/run_command.h"
#include "cli/scene_commands.h"
#include "cli/table_command.h"
#include "cli/terminal_text.h"
#include "core/run_time_error.h"
#include "plot/plot_setup.h"

namespace lobemap {

// Printed for --help, -h and help. The forms for the windowed program (no arguments, --play,
// --home) are listed here, but RunCommandLine itself only refuses a bare --play.
std::string UsageText() {
  return "usage:\n"
         "  lobemap                  the interactive program, in a window\n"
         "  lobemap --play SCRIPT    the interactive program run by a key script, without a "
         "window\n"
         "  lobemap --home [--play SCRIPT]\n"
         "      the same, starting in the home directory (as the desktop entry does)\n"
         "  lobemap info FILE.OUT [--pol H|V|C] [--freq MHZ] [--cut el|az]\n"
         "      print the texts its polar plot shows beside the diagram\n"
         "  lobemap render [--polar | --rect] [--mode 12|11|9|10|2] [--pol H|V|C]\n"
         "               [--freq MHZ] [--cut el|az] -o OUT.png FILE.OUT\n"
         "  lobemap render [--polar | --rect] [--mode 12|11|9|10|2] -o OUT.png A.PLD B.PLD "
         "[C.PLD ...]\n"
         "      draw the plot of a NEC output file, or the overlay of two to five plot data\n"
         "      files, into a PNG file (default: polar, mode 12, combined polarization)\n"
         "  lobemap render --sweep [--mode 12|11|9|10|2] [--z0 OHMS] -o OUT.png FILE.OUT\n"
         "      draw the sweep chart of a NEC output file of two or more frequencies\n"
         "  lobemap render --smith [--mode 12|11|9|10|2] [--z0 OHMS] -o OUT.png FILE.OUT\n"
         "      draw the Smith chart of the feed impedances of a NEC output file\n"
         "  lobemap render --structure [--view top|side|front|AZ,EL] [--currents]\n"
         "               [--mode 12|11|9|10|2] [--freq MHZ] -o OUT.png FILE.OUT|DECK.NEC\n"
         "      draw the antenna as the engine built it (a deck is built by the engine)\n"
         "  lobemap render --3d [--view AZ,EL] [--mode 12|11|9|10|2] [--freq MHZ]\n"
         "               -o OUT.png FILE.OUT\n"
         "      draw the 3-D pattern of a solution printed as a 3-D grid\n"
         "  lobemap segments FILE.OUT [--freq MHZ] [--csv]\n"
         "      list every segment: tag, number, both ends and radius in metres, and its\n"
         "      current in mA and phase in degrees where the file prints them\n"
         "  lobemap pld FILE.OUT -o NAME.PLD [--freq MHZ] [--cut el|az]\n"
         "      write the plot data file of a NEC output file\n"
         "  (--freq picks the frequency nearest to MHZ, the first without it; --cut the\n"
         "  elevation or azimuth cut of a pattern that offers both)\n"
         "  lobemap deck DESIGN.INP --freq MHZ --segments N --driven K [--kernel]\n"
         "               [--height WAVELENGTHS [--conductivity MILLIMHOS --dielectric K]]\n"
         "               [--plane E|H] [--material A|C|P] [--comment TEXT]...\n"
         "               [--sweep FROM,TO,STEPS] -o NAME.NEC\n"
         "      write the NEC input deck for a design file; without --height (or with 0)\n"
         "      the antenna is in free space, over ground without --conductivity the\n"
         "      ground is perfect; --sweep runs STEPS frequencies from FROM to TO MHz\n"
         "  lobemap table FILE.OUT [--z0 OHMS] [--csv | --s1p]\n"
         "      print the figures of every frequency: impedance, SWR against Z0 (50 ohms),\n"
         "      gain and its direction, F/B, F/R and both beamwidths; as CSV, or as a\n"
         "      Touchstone 1-port file of the input reflection\n"
         "  lobemap run DECK.NEC [-o OUT]\n"
         "      run the NEC engine (nec2c, or the program LOBEMAP_NEC names) on a deck and\n"
         "      keep its printout, by default beside the deck as DECK.OUT\n"
         "  lobemap --help | --version\n";
}

int RunCommandLine(const std::vector<std::string>& args, Files& files, std::ostream& out,
                   std::ostream& err, const DateTime& now, const std::string& nec_engine) {
  // The flush sits inside the try, so a failed write ends the same way a command error does: one
  // line and a status.
  try {
    // The empty case throws before args[0] is read. This is also why the RunTimeError handler
    // below can safely name args[0].
    if (args.empty()) throw UsageError("no command given (try lobemap --help)");
    const std::string& command = args[0];
    // For example, {"render", "-o", "OUT.png", "IN.OUT"} leaves {"-o", "OUT.png", "IN.OUT"} for
    // the render command to parse.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (command == "--help" || command == "-h" || command == "help") {
      out << UsageText();
    } else if (command == "--version") {
      // The version is the plot title, on a line of its own.
      out << kPlotTitle << '\n';
    } else if (command == "--play") {
      // Reaching here means --play came with no script or with more words than one script; the
      // message says it needs exactly one.
      throw UsageError("--play takes one key script");
    } else if (command == "info") {
      RunInfoCommand(rest, files, out);
    } else if (command == "render") {
      // Render alone gets the clock and the engine name: it can stamp the image and build a deck
      // through the engine.
      RunRenderCommand(rest, files, now, nec_engine);
    } else if (command == "pld") {
      RunPldCommand(rest, files);
    } else if (command == "deck") {
      RunDeckCommand(rest, files);
    } else if (command == "segments") {
      RunSegmentsCommand(rest, files, out);
    } else if (command == "table") {
      RunTableCommand(rest, files, out);
    } else if (command == "run") {
      // Run is the only command handed the error stream itself.
      RunRunCommand(rest, files, nec_engine, err);
    } else {
      // Unknown words get status 2, with the word quoted in the message.
      throw UsageError("unknown command '" + command + "' (try lobemap --help)");
    }
    // Output that never arrived (a full disk, a closed descriptor) is a
    // failure, as it is for cat.
    if (!out.flush()) throw FileError("standard output", "cannot be written");
    // Reached only when the command returned and every byte of out was delivered.
    return 0;
  } catch (const ProgramExit& e) {
    // The message often holds file names typed by the user, so it goes through TerminalText before
    // reaching the terminal. The status comes from the exception: the usage or the file status.
    err << "lobemap: " << TerminalText(e.Message) << '\n';
    return e.Status;
  } catch (const RunTimeError& e) {
    // Every command turns its own errors into messages; this is the last net.
    err << "lobemap: " << TerminalText(args[0]) << ": " << e.what() << '\n';
    // Errors that no command turned into a message count as file errors, status 1.
    return ProgramExit::kFileStatus;
  }
}

}  // namespace lobemap
