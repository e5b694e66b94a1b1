/*
 * Writes a nec2c input deck for each requested sweep size and runs nec2c on it once. The path of
 * the printout, or an empty string when nec2c failed, is kept in files_ under the frequency count,
 * so a later call returns it without running nec2c again. TheSweeps hands out one Sweeps for the
 * whole process.
 */
#include "support/nec2c_sweeps.h"

#include "support/timed_process.h"

namespace lobemap::bench {

namespace {

// The sweep starts at 14.0 MHz with a step of 1/frequencies. For 6 frequencies the step is
// 0.166667, so the sweep ends just below 15 MHz. RP asks for 19 theta by 73 phi directions at 5
// degrees.
std::string Deck(int frequencies) {
  return "CM dipole over ground, a sweep of " + std::to_string(frequencies) +
         " frequencies, 5 degree hemisphere\n"
         "CE\n"
         "GW1,21,0.0,-5.0,10.0,0.0,5.0,10.0,.001,\n"
         "GE1\n"
         "GN0,0,0,0,13.0,.005,\n"
         "FR0," +
         std::to_string(frequencies) + ",0,0,14.0," + std::to_string(1.0 / frequencies) +
         ",\n"
         "EX0,1,11,00,1.0,0.0,0.0,\n"
         "RP0,19,73,1000,0.0,0.0,5.0,5.0,\n"
         "EN\n";
}

}  // namespace

std::string Sweeps::File(int frequencies) {
  auto it = files_.find(frequencies);
  if (it != files_.end()) return it->second;
  const std::string name = "SWEEP" + std::to_string(frequencies);
  dir_.Write(name + ".NEC", Deck(frequencies));
  const std::string out = dir_.File(name + ".OUT");
  // A failure is cached as "", so a missing nec2c is tried once, not once per call.
  if (!Run({"nec2c", "-i" + dir_.File(name + ".NEC"), "-o" + out}, dir_.File("nec2c.log"))) {
    return files_[frequencies] = "";
  }
  return files_[frequencies] = out;
}

Sweeps& TheSweeps() {
  static Sweeps sweeps;
  return sweeps;
}

}  // namespace lobemap::bench
